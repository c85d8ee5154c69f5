#include "testsupport/processo_filho.h"

#include <fcntl.h>
#include <linux/close_range.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QProcess>

namespace testsupport {

void SemArquivosHerdados(QProcess& processo) {
    // Runs in the child between fork and exec: standard streams are in place by then, and
    // only async-signal-safe calls are made.
    processo.setChildProcessModifier([] {
        if (syscall(SYS_close_range, 3U, ~0U, CLOSE_RANGE_CLOEXEC) == 0) {
            return;
        }
        for (int fd = 3; fd < 4096; ++fd) {
            const int marcas = fcntl(fd, F_GETFD);
            if (marcas >= 0) {
                fcntl(fd, F_SETFD, marcas | FD_CLOEXEC);
            }
        }
    });
}

}  // namespace testsupport
