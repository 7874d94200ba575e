#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tesselo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# cups-private.sh start DIR QUEUE STATUSFILE
# cups-private.sh stop DIR
#
# start: runs a CUPS scheduler of its own with everything in DIR: its
# configuration, spool, cache, state, logs and output. It listens on the Unix
# socket DIR/cups.sock only (no network port), so clients reach it with
# CUPS_SERVER=DIR/cups.sock and the system's scheduler, printers and /etc/cups
# are never touched. It gets one queue QUEUE, a generic PDF printer whose
# device is the file DIR/out/page.pdf (a PDF behind a short PJL header).
# Every wait is bounded (45 s in all). It never fails: it writes "ready" or the
# reason the scheduler is not usable to STATUSFILE, and the printing test skips
# with that reason.
#
# stop: stops the scheduler started in DIR, if any, and removes DIR.
set -u

stop() {
    local dir=$1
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
    rm -rf "$dir"
}

start() {
    local dir=$1 queue=$2 status=$3
    local ppd=/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd
    local socket=$dir/cups.sock

    give_up() {
        echo "$*" | tee "$status"
        exit 0
    }

    rm -f "$status"
    stop "$dir"
    for tool in cupsd lpadmin lpstat; do
        command -v "$tool" >/dev/null 2>&1 || give_up "$tool is not installed"
    done
    [ -f "$ppd" ] || give_up "the generic PDF printer description $ppd is missing"
    # A Unix socket's path holds at most 107 bytes.
    [ ${#socket} -le 100 ] || give_up "the socket path $socket is too long"

    # cupsd runs its filters as an unprivileged user, who must reach the spool.
    mkdir -p "$dir"/{etc,spool/tmp,cache,state,log,out} || give_up "cannot create $dir"
    chmod 0755 "$dir" "$dir/out"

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
        stop "$dir"
        give_up "cupsd did not start: $why"
    fi

    timeout 20 lpadmin -p "$queue" -v "file://$dir/out/page.pdf" -P "$ppd" -E 2>&1 | grep -v 'deprecated' >&2
    timeout 10 lpstat -v "$queue" 2>/dev/null | grep -qF "$dir/out/page.pdf" || give_up "lpadmin could not add $queue"
    echo ready | tee "$status"
}

# cupsd takes absolute paths only.
case "${1:-}" in
start) start "$(realpath -m "$2")" "$3" "$(realpath -m "$4")" ;;
stop) stop "$(realpath -m "$2")" ;;
*) echo "usage: $0 start DIR QUEUE STATUSFILE | stop DIR" >&2; exit 2 ;;
esac
