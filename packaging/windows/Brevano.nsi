; Brevano's setup program. Installs the program folder laid by the build into a folder the user
; may write (the program keeps its archives beside itself), with shortcuts and an uninstaller.
; Installing over an earlier installation updates the program and keeps every file the practice
; made; the uninstaller removes only the program's own files.
; Defines given by the build: VERSION, FOLDER (the laid program folder), FILE_LIST (one
; "Delete" line per program file), ICON, OUTPUT.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!include "MUI2.nsh"
!include "FileFunc.nsh"

!define UNINSTALLER "Disinstalla Brevano.exe"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Brevano"

Name "Brevano"
OutFile "${OUTPUT}"
InstallDir "C:\Brevano"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "Brevano ${VERSION}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\Brevano.exe"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Italian"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=${LANG_ITALIAN} "ProductName" "Brevano"
VIAddVersionKey /LANG=${LANG_ITALIAN} "FileDescription" "Installazione di Brevano"
VIAddVersionKey /LANG=${LANG_ITALIAN} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ITALIAN} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ITALIAN} "LegalCopyright" "${PUBLISHER}"

Section "Brevano"
  SetOutPath "$INSTDIR"
  File /r /x unins000.dll "${FOLDER}\*.*"
  ; The access password: a new installation starts with the initial one, an update keeps the
  ; password its users have set.
  SetOverwrite off
  File "${FOLDER}\unins000.dll"
  SetOverwrite on
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"

  CreateDirectory "$SMPROGRAMS\Brevano"
  CreateShortcut "$SMPROGRAMS\Brevano\Brevano.lnk" "$INSTDIR\Brevano.exe"
  CreateShortcut "$SMPROGRAMS\Brevano\Guida di Brevano.lnk" "$INSTDIR\Guida.pdf"
  CreateShortcut "$SMPROGRAMS\Brevano\Disinstalla Brevano.lnk" "$INSTDIR\${UNINSTALLER}"
  CreateShortcut "$DESKTOP\Brevano.lnk" "$INSTDIR\Brevano.exe"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Brevano"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Brevano.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; Only the files this setup laid go: archives, settings, the password file, documents, patient
; folders and copies stay, and so does the folder that holds them.
Section "Uninstall"
  !include "${FILE_LIST}"
  Delete "$INSTDIR\${UNINSTALLER}"
  RMDir "$INSTDIR"
  Delete "$DESKTOP\Brevano.lnk"
  RMDir /r "$SMPROGRAMS\Brevano"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
