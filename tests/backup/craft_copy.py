#!/usr/bin/env python3
"""Writes copies as a hostile or an older program could: craft_copy.py OUT.zip LAYOUT [OUT.zip LAYOUT ...].

LAYOUT is JSON: {"entries": [ENTRY...], "absent": [NAME...], "old": false}
ENTRY: {"name": "Paziente_1/"} for a folder, or {"name": N, "bytes_hex": H} / {"name": N, "random": SIZE} /
{"name": N, "zeros": SIZE} for a file; "declare": SIZE makes the entry's headers and the manifest state that
size instead of the real one (the manifest's SHA-256 is then of the first SIZE bytes).
The manifest lists every entry; "old" leaves out what earlier programs did not write (the name encoding and
the absent archives), "absent" lists the archives said to be absent.
"""
import hashlib
import json
import os
import struct
import sys
import zipfile

CHUNK = 1 << 20


def chunks(entry):
    if "bytes_hex" in entry:
        yield bytes.fromhex(entry["bytes_hex"])
    elif "random" in entry:
        yield os.urandom(entry["random"])
    else:
        left = entry.get("zeros", 0)
        while left:
            yield bytes(min(left, CHUNK))
            left -= min(left, CHUNK)


def patch_sizes(path, lies):
    """Sets the uncompressed size of the named entries in their local and central headers."""
    with open(path, "r+b") as f:
        data = bytearray(f.read())
        end = data.rindex(b"PK\x05\x06")
        count, _, offset = struct.unpack_from("<HII", data, end + 10)
        for _ in range(count):
            name_length, extra_length, comment_length = struct.unpack_from("<HHH", data, offset + 28)
            name = bytes(data[offset + 46:offset + 46 + name_length])
            if name in lies and lies[name] < 0xFFFFFFFF:  # a larger size reaches only the manifest
                struct.pack_into("<I", data, offset + 24, lies[name])
                local = struct.unpack_from("<I", data, offset + 42)[0]
                struct.pack_into("<I", data, local + 22, lies[name])
            offset += 46 + name_length + extra_length + comment_length
        f.seek(0)
        f.write(data)


def main(out, layout):
    folders, files, lies = [], [], {}
    with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as z:
        for entry in layout["entries"]:
            name = entry["name"]
            if name.endswith("/"):
                z.writestr(name, b"")
                folders.append(name)
                continue
            sha, size, head = hashlib.sha256(), 0, bytearray()
            declared = entry.get("declare")
            info = zipfile.ZipInfo(name, (2026, 12, 15, 9, 30, 0))
            info.compress_type = zipfile.ZIP_DEFLATED
            with z.open(info, "w") as f:
                for chunk in chunks(entry):
                    f.write(chunk)
                    size += len(chunk)
                    if declared is not None and len(head) < declared:
                        head += chunk[:declared - len(head)]
                    else:
                        sha.update(chunk)
            if declared is not None:
                lies[name.encode()] = declared
                sha, size = hashlib.sha256(bytes(head)), declared
            files.append({"name": name, "size": size, "sha256": sha.hexdigest()})
        manifest = {"format": 1, "program": "Brevano", "version": "0.9", "created": "2026-12-15 09:30:00",
                    "station": "STUDIO-1"}
        if not layout.get("old"):
            manifest["name_encoding"] = "UTF-8, other bytes and % as %XX"
        manifest["folders"] = folders
        manifest["files"] = files
        if not layout.get("old"):
            manifest["absent_archives"] = layout.get("absent", [])
        z.writestr("brevano-backup.json", json.dumps(manifest))
    patch_sizes(out, lies)


if __name__ == "__main__":
    for out, layout in zip(sys.argv[1::2], sys.argv[2::2]):
        main(out, json.loads(layout))
