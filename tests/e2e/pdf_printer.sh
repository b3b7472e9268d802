# Sourced by the end-to-end scripts: a printing system of their own, a CUPS server on a socket in
# a temporary folder, with one printer that writes each job as a PDF file there (CUPS' generic PDF
# driver on a file device). Programs reach it through CUPS_SERVER, and wine lists its printer as
# Windows' own. The caller defines fail and stops it with stop_pdf_printer.

pdf_printer_pid=""
pdf_printer_root=""
# Starts the server with the printer "Stampante_PDF" as the default, and points CUPS_SERVER at it.
start_pdf_printer() {
  # Its own folder, which CUPS' filters, running as CUPS' own user, can pass through.
  pdf_printer_root=$(mktemp -d)
  chmod 755 "$pdf_printer_root"
  local root=$pdf_printer_root
  mkdir -p "$root/config" "$root/spool" "$root/cache" "$root/state" "$root/log"
  # The filters run as CUPS' own user: their temporary files and the printout need folders it writes.
  mkdir -p -m 1777 "$root/tmp" "$root/out"
  printf '%s\n' "Listen $root/cups.sock" 'LogLevel warn' 'WebInterface No' 'Browsing No' \
    'DefaultAuthType None' '<Location />' 'Order allow,deny' 'Allow all' '</Location>' \
    '<Policy default>' '<Limit All>' 'Order deny,allow' '</Limit>' '</Policy>' >"$root/config/cupsd.conf"
  printf '%s\n' "ServerRoot $root/config" "RequestRoot $root/spool" "TempDir $root/tmp" "CacheDir $root/cache" \
    "StateDir $root/state" 'ServerBin /usr/lib/cups' 'DataDir /usr/share/cups' \
    "AccessLog $root/log/access_log" "ErrorLog $root/log/error_log" "PageLog $root/log/page_log" \
    'FileDevice Yes' "SystemGroup $(id -gn)" >"$root/config/cups-files.conf"
  cupsd -f -c "$root/config/cupsd.conf" -s "$root/config/cups-files.conf" &
  pdf_printer_pid=$!
  export CUPS_SERVER=$root/cups.sock
  for _ in $(seq 100); do [[ -S "$CUPS_SERVER" ]] && break; sleep 0.1; done
  lpadmin -p Stampante_PDF -v "file://$root/out/stampa.pdf" -P /usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd \
    -E >/dev/null 2>&1 || fail "the PDF printer could not be set up: $(cat "$root/log/error_log" 2>/dev/null)"
  lpadmin -d Stampante_PDF >/dev/null 2>&1 || fail "the PDF printer could not be made the default"
}
stop_pdf_printer() {
  [[ -n "$pdf_printer_pid" ]] && kill "$pdf_printer_pid" 2>/dev/null && wait "$pdf_printer_pid" 2>/dev/null
  pdf_printer_pid=""
  [[ -n "$pdf_printer_root" ]] && rm -rf "$pdf_printer_root"
  pdf_printer_root=""
}

# The text of the job printed last, waiting up to 60 s for it; its file is taken away, so the
# next job is read anew.
printed_text() {
  local root=$pdf_printer_root
  local printout=$root/out/stampa.pdf
  for _ in $(seq 600); do
    [[ -s "$printout" ]] && ! lpstat -o 2>/dev/null | grep -q . && break
    sleep 0.1
  done
  [[ -s "$printout" ]] || fail "the PDF printer printed nothing: $(grep '^E' "$root/log/error_log" 2>/dev/null)"
  pdftotext -layout "$printout" - || fail "the PDF printer's output is not a PDF pdftotext reads"
  rm -f "$printout"
}
