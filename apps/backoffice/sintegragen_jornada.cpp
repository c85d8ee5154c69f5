// sintegragen for the first-day journey, built with the tests only and never shipped: the
// program of programa_sintegragen.h; with BO_TESTE_JORNADA set, once its window shows it
// generates the file of the journey's period into that folder ("SINTEGRA.TXT") as a user does
// (months, year, file, "Confirmar") when the test asks, reports what it showed and stays open
// until it is ended.
#include "apps/backoffice/periodo_jornada.h"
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
            // The list of faults the program would show in its report window, reported instead.
            j.MostrarRelatorio = [relato](const QStringList& erros) {
                relato->Registrar(QStringLiteral("erros: ") + erros.join(QStringLiteral(" | ")));
            };
            relato->AoIniciar(j, [&j, relato] {
                const QDate inicio = backoffice::teste::InicioPeriodoJornada();
                j.edtMesInicial->setCurrentIndex(inicio.month() - 1);
                j.edtMesFinal->setCurrentIndex(inicio.month() - 1);
                j.edtAno->setValue(inicio.year());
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
