// sintegragen for the first-day journey, built with the tests only and never shipped: the
// program of programa_sintegragen.h; with BO_TESTE_JORNADA set, once its window shows it
// generates the file of the current month into that folder ("SINTEGRA.TXT") as a user does
// (months, year, file, "Confirmar") when the test asks, reports what it showed and stays open
// until it is ended.
#include "apps/backoffice/relato_programa_teste.h"
#include "apps/sintegragen/programa_sintegragen.h"
#include "tools/fiscalfiles/sintegra/ui/frm_principal_sintegra.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

int main(int argc, char** argv) {
    return sintegragen::ExecutarSintegragen(argc, argv, [](tools::sintegra::TfrmPrincipal& j) {
        auto relato = backoffice::teste::TRelatoPrograma::Instalar(QStringLiteral("sintegragen"));
        if (!relato) {
            return;
        }
        QTimer::singleShot(0, &j, [&j, relato] {
            relato->AoIniciar(j, [&j, relato] {
                const QDate hoje = QDate::currentDate();
                j.edtMesInicial->setCurrentIndex(hoje.month() - 1);
                j.edtMesFinal->setCurrentIndex(hoje.month() - 1);
                j.edtAno->setValue(hoje.year());
                relato->Registrar(QStringLiteral("retificacao: ") +
                                  (j.ckbFinalidadeRetificacao->isChecked() ? QStringLiteral("S")
                                                                           : QStringLiteral("N")));
                j.edArquivo->setText(qEnvironmentVariable("BO_TESTE_JORNADA") +
                                     QStringLiteral("/SINTEGRA.TXT"));
                j.btConfirma->click();
            });
        });
    });
}
