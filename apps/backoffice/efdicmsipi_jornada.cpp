// efdicmsipi for the first-day journey, built with the tests only and never shipped: the program
// of programa_efdicmsipi.h; with BO_TESTE_JORNADA set, when the test asks it generates the EFD
// ICMS/IPI file of the journey's period into that folder ("EFDICMSIPI.TXT") as a user does (the
// period's dates, the file, "Confirmar") and reports what it showed. A period of 2027 is asked
// for first, and refused, as the programs implement no layout of it; the journey's own period
// follows while the layouts cover it.
#include "apps/backoffice/periodo_jornada.h"
#include "apps/backoffice/relato_programa_teste.h"
#include "apps/efdicmsipi/programa_efdicmsipi.h"
#include "tools/sped/efdicmsipi/ui/frm_principal_efd.h"

#include <QDate>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

int main(int argc, char** argv) {
    return efdicmsipi::ExecutarEfdIcmsIpi(argc, argv, [](tools::efdicmsipi::TfrmPrincipal& j) {
        auto relato = backoffice::teste::TRelatoPrograma::Instalar(QStringLiteral("efdicmsipi"));
        if (!relato) {
            return;
        }
        QTimer::singleShot(0, &j, [&j, relato] {
            relato->AoIniciar(j, [&j] {
                const QString pasta = qEnvironmentVariable("BO_TESTE_JORNADA");
                j.edtDataInicial->setDate(QDate(2027, 1, 1));
                j.edtDataFinal->setDate(QDate(2027, 1, 31));
                j.edArquivo->setText(pasta + QStringLiteral("/EFDICMSIPI2027.TXT"));
                j.btConfirma->click();
                if (!backoffice::teste::JornadaGeraEfdIcmsIpi()) {
                    return;
                }
                const QDate inicio = backoffice::teste::InicioPeriodoJornada();
                j.edtDataInicial->setDate(inicio);
                j.edtDataFinal->setDate(inicio.addMonths(1).addDays(-1));
                j.edArquivo->setText(pasta + QStringLiteral("/EFDICMSIPI.TXT"));
                j.btConfirma->click();
            });
        });
    });
}
