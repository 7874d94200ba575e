#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tesselo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# cups-private.sh start DIR QUEUE
# cups-private.sh stop DIR
#
# start: runs a CUPS scheduler of its own with everything in one folder: its
# configuration, spool, cache, state, logs and output; DIR is a link to it. It
# listens on the Unix socket DIR/cups.sock only (no network port), so clients
# reach it with CUPS_SERVER=DIR/cups.sock and the system's scheduler, printers
# and /etc/cups are never touched. It gets one queue QUEUE, a generic PDF
# printer whose device is the file DIR/out/page.pdf (a PDF behind a short PJL
# header). Every wait is bounded (45 s in all). Where the scheduler cannot run
# it prints "SKIP: " and the reason and exits 77 (run as a fixture's setup
# through harness/fixture.sh, which keeps the reason for the printing test).
#
# stop: stops the scheduler started for DIR, if any, and removes its folder
# and DIR.
set -u

stop() {
    local link=$1
    local dir=$link
    [ -L "$link" ] && dir=$(readlink "$link")
    local pidfile=$dir/cupsd.pid
    if [ -f "$pidfile" ]; then
        local pid
        pid=$(cat "$pidfile")
        # Only a cupsd started with this folder's configuration is ours to stop.
        if [ -n "$pid" ] && tr '\0' ' ' 2>/dev/null <"/proc/$pid/cmdline" | grep -qF -- "-c $dir/cupsd.conf"; then
            kill -TERM "$pid" 2>/dev/null
            for _ in $(seq 50); do
                kill -0 "$pid" 2>/dev/null || break
                sleep 0.1
            done
            kill -KILL "$pid" 2>/dev/null
        fi
    fi
    # Only a folder this script made is removed through the link.
    case "$dir" in
    "$link" | */tesselo-cups.*) rm -rf "$dir" ;;
    esac
    rm -rf "$link"
}

# as_filter_user command...: runs command as the user cupsd runs its filters
# as: lp when cupsd runs as root, else whoever runs it.
as_filter_user() {
    if [ "$(id -u)" -eq 0 ]; then
        setpriv --reuid=lp --regid=lp --clear-groups -- "$@"
    else
        "$@"
    fi
}

start() {
    local link=$1 queue=$2
    local ppd=/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd

    give_up() {
        stop "$link"
        echo "SKIP: $*"
        exit 77
    }

    stop "$link"
    for tool in cupsd lpadmin lpstat; do
        command -v "$tool" >/dev/null 2>&1 || give_up "$tool is not installed"
    done
    [ -f "$ppd" ] || give_up "the generic PDF printer description $ppd is missing"
    # A Unix socket's path holds at most 107 bytes.
    [ ${#link} -le 90 ] || give_up "the socket path $link/cups.sock is too long"

    # The filters must reach the spool, the printer's description and their
    # temporary files; run as lp, they cannot enter a build folder inside a
    # home only its owner may enter (0700). So everything lives in a
    # temporary folder where they can, which DIR links to.
    local base=${TMPDIR:-/tmp}
    as_filter_user test -x "$base" 2>/dev/null || base=/tmp
    local dir
    dir=$(mktemp -d "$base/tesselo-cups.XXXXXX") || give_up "cannot create a folder in $base"
    chmod 0755 "$dir"
    mkdir -p "$(dirname "$link")" && ln -s "$dir" "$link" || { rm -rf "$dir"; give_up "cannot create $link"; }
    as_filter_user test -x "$dir" 2>/dev/null ||
        give_up "the print filters run as lp, who cannot enter $dir"
    local socket=$dir/cups.sock
    mkdir -p "$dir"/{etc,spool/tmp,cache,state,log,out} || give_up "cannot create $dir"
    chmod 0755 "$dir/out"

    cat >"$dir/cups-files.conf" <<EOF || give_up "cannot write $dir/cups-files.conf"
ServerRoot $dir/etc
RequestRoot $dir/spool
TempDir $dir/spool/tmp
CacheDir $dir/cache
StateDir $dir/state
ServerKeychain $dir/etc/ssl
AccessLog $dir/log/access_log
ErrorLog $dir/log/error_log
PageLog $dir/log/page_log
Printcap $dir/etc/printcap
FileDevice Yes
EOF
    cat >"$dir/cupsd.conf" <<EOF || give_up "cannot write $dir/cupsd.conf"
Listen $socket
Browsing No
BrowseLocalProtocols none
WebInterface No
LogLevel warn
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  JobPrivateAccess all
  JobPrivateValues none
  SubscriptionPrivateAccess all
  SubscriptionPrivateValues none
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF

    # In the foreground of a session of its own, its output in a file so that
    # ctest does not wait for it; no system message bus to announce printers on.
    DBUS_SYSTEM_BUS_ADDRESS=unix:path=$dir/no-bus setsid cupsd -f -c "$dir/cupsd.conf" -s "$dir/cups-files.conf" \
        </dev/null >"$dir/log/cupsd.out" 2>&1 &
    echo $! >"$dir/cupsd.pid"

    export CUPS_SERVER=$socket
    local running=0
    local deadline=$((SECONDS + 15))
    while [ "$SECONDS" -lt "$deadline" ]; do
        if timeout 2 lpstat -r 2>/dev/null | grep -qx 'scheduler is running'; then
            running=1
            break
        fi
        kill -0 "$(cat "$dir/cupsd.pid")" 2>/dev/null || break
        sleep 0.1
    done
    if [ "$running" -ne 1 ]; then
        local why
        why=$(tail -q -n 3 "$dir/log/cupsd.out" "$dir/log/error_log" 2>/dev/null | tr '\n' ' ')
        give_up "cupsd did not start: $why"
    fi

    timeout 20 lpadmin -p "$queue" -v "file://$dir/out/page.pdf" -P "$ppd" -E 2>&1 | grep -v 'deprecated' >&2
    timeout 10 lpstat -v "$queue" 2>/dev/null | grep -qF "$dir/out/page.pdf" ||
        give_up "lpadmin could not add $queue"
    echo "ready: $queue on $link/cups.sock"
}

# cupsd takes absolute paths only; DIR itself is a link, not followed.
case "${1:-}" in
start) start "$(realpath -m -s "$2")" "$3" ;;
stop) stop "$(realpath -m -s "$2")" ;;
*) echo "usage: $0 start DIR QUEUE | stop DIR" >&2; exit 2 ;;
esac
