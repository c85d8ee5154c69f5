// efdcontrib for the first-day journey, built with the tests only and never shipped: the program
// of programa_efdcontrib.h; with BO_TESTE_JORNADA set, when the test asks it generates the EFD
// Contribuições file of the journey's period into that folder ("EFDCONTRIB.TXT") as a user does
// (months, year, "NF-e" ticked, the first contribution and revenue codes, the file,
// "Confirmar") and reports what it showed.
#include "apps/backoffice/periodo_jornada.h"
#include "apps/backoffice/relato_programa_teste.h"
#include "apps/efdcontrib/programa_efdcontrib.h"
#include "tools/sped/efdcontrib/ui/frm_principal_contribuicoes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

int main(int argc, char** argv) {
    return efdcontrib::ExecutarEfdContrib(argc, argv, [](tools::efdcontrib::TfrmPrincipal& j) {
        auto relato = backoffice::teste::TRelatoPrograma::Instalar(QStringLiteral("efdcontrib"));
        if (!relato) {
            return;
        }
        QTimer::singleShot(0, &j, [&j, relato] {
            relato->AoIniciar(j, [&j] {
                const QDate inicio = backoffice::teste::InicioPeriodoJornada();
                j.edtMesInicial->setCurrentIndex(inicio.month() - 1);
                j.edtMesFinal->setCurrentIndex(inicio.month() - 1);
                j.edtAno->setValue(inicio.year());
                j.chNFE->setChecked(true);
                // The codes of the contribution and of the revenues: the first of each list.
                for (QComboBox* c : {j.edtCodigoContribucaoSocialApurada, j.edtCodigoReceitaPis,
                                     j.edtCodigoReceitaCofins})
                    if (c->currentIndex() < 0 || c->currentText().isEmpty())
                        c->setCurrentIndex(c->count() > 1 && c->itemText(0).isEmpty() ? 1 : 0);
                j.edArquivo->setText(qEnvironmentVariable("BO_TESTE_JORNADA") +
                                     QStringLiteral("/EFDCONTRIB.TXT"));
                j.btConfirma->click();
            });
        });
    });
}
