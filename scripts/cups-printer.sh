#!/usr/bin/env bash
# cups-printer.sh QUEUE OUTDIR STATUSFILE
# Makes sure a CUPS scheduler runs and has a cups-pdf printer QUEUE that
# writes its PDFs into OUTDIR, so the printing test can print to a real
# printer. Safe to run again; every wait is bounded. It never fails: it writes
# "ready" or the reason CUPS is not usable to STATUSFILE, and the printing test
# skips with that reason.
set -u
queue=$1
outdir=$2
status=$3

give_up() {
    echo "$*" | tee "$status"
    exit 0
}

scheduler_running() {
    timeout 5 lpstat -r 2>/dev/null | grep -qx 'scheduler is running'
}

for tool in cupsd lpadmin lpstat; do
    command -v "$tool" >/dev/null 2>&1 || give_up "$tool is not installed"
done
[ -x /usr/lib/cups/backend/cups-pdf ] || give_up "the cups-pdf backend is not installed"
[ "$(id -u)" -eq 0 ] || give_up "setting up a printer needs root"

if ! scheduler_running; then
    # No service manager here: cupsd puts itself in the background.
    timeout 20 cupsd >/dev/null 2>&1 || give_up "cupsd did not start (exit $?)"
    for _ in $(seq 50); do
        scheduler_running && break
        sleep 0.2
    done
    scheduler_running || give_up "cupsd started but the scheduler does not answer"
fi

# cups-pdf reads cups-pdf-NAME.conf for a printer whose address is cups-pdf:/NAME.
mkdir -p "$outdir" || give_up "cannot create $outdir"
conf=/etc/cups/cups-pdf-$queue.conf
printf 'Out %s\n' "$outdir" >"$conf.new" && mv "$conf.new" "$conf" || give_up "cannot write $conf"

uri=cups-pdf:/$queue
if ! timeout 10 lpstat -v "$queue" 2>/dev/null | grep -q "$uri\$"; then
    ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
    [ -f "$ppd" ] || give_up "the cups-pdf printer description $ppd is missing"
    timeout 30 lpadmin -p "$queue" -v "$uri" -P "$ppd" -E 2>&1 | grep -v 'deprecated' >&2
    timeout 10 lpstat -v "$queue" 2>/dev/null | grep -q "$uri\$" || give_up "lpadmin could not add $queue"
fi
timeout 10 cupsenable "$queue" >/dev/null 2>&1
timeout 10 cupsaccept "$queue" >/dev/null 2>&1
echo ready | tee "$status"
