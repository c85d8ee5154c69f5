// fiscalexport for the first-day journey, built with the tests only and never shipped: the
// program of programa_fiscalexport.h; with BO_TESTE_JORNADA set, when the test asks it writes
// the accounting-integration file of the current month into that folder ("CONTABIL.TXT") as a
// user does (the period's dates, the file, "Confirmar") and reports what it showed.
#include "apps/backoffice/relato_programa_teste.h"
#include "apps/fiscalexport/programa_fiscalexport.h"
#include "platform/ui/editor_data.h"
#include "tools/fiscalfiles/fiscalexport/ui/frm_principal_integracao.h"

#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

int main(int argc, char** argv) {
    return fiscalexport::ExecutarFiscalexport(
        argc, argv, [](tools::fiscalexport::TfrmPrincipal& j) {
            auto relato =
                backoffice::teste::TRelatoPrograma::Instalar(QStringLiteral("fiscalexport"));
            if (!relato) {
                return;
            }
            QTimer::singleShot(0, &j, [&j, relato] {
                relato->AoIniciar(j, [&j] {
                    const QDate hoje = QDate::currentDate();
                    j.edtDataInicial->DefinirData(QDate(hoje.year(), hoje.month(), 1));
                    j.edtDataFinal->DefinirData(
                        QDate(hoje.year(), hoje.month(), hoje.daysInMonth()));
                    j.edtArquivo->setText(qEnvironmentVariable("BO_TESTE_JORNADA") +
                                          QStringLiteral("/CONTABIL.TXT"));
                    j.btConfirma->click();
                });
            });
        });
}
