#pragma once

// What the window tests of the MDF-e share: the list tab opened at 1366x768 with the rights
// given, and the edit tab filled with everything its save needs.

#include "framework/cadastro/core/cadastro_operacao.h"
#include "platform/ui/combo_colunas.h"
#include "transport/mdfe/telas/ui/frm_mdfe_cadastro.h"
#include "transport/mdfe/telas/ui/frm_mdfe_manutencao.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <memory>

namespace transport::teste {

inline const framework::TPermissoesCadastroSimples kTodasPermissoesMDFe = {
    framework::TAcaoCadastroSimples::csIncluir, framework::TAcaoCadastroSimples::csEditar,
    framework::TAcaoCadastroSimples::csExcluir};

// The list tab shown (kept when closed) on the connection definition given.
inline std::unique_ptr<TfrmMDFeManutencao> AbrirListaMDFe(framework::TPermissoesCadastroSimples p,
                                                          const QString& definicao) {
    auto aba = std::make_unique<TfrmMDFeManutencao>(nullptr, definicao);
    aba->setAttribute(Qt::WA_DeleteOnClose, false);
    aba->Abrir(p, true);
    aba->resize(1366, 768);
    aba->show();
    QApplication::processEvents();
    return aba;
}

// Everything the save needs: loading and unloading places, body, plate, tare, wheels, driver.
inline void PreencherCadastroMDFe(TfrmMDFeCadastro& f, const QString& placa, const QString& cpf) {
    f.cbMunicipioCarregamento->setCurrentIndex(f.cbMunicipioCarregamento->findData(3550308));
    f.btIncluirCarregamento->click();
    f.cbMunicipioDescarregamento->setCurrentIndex(f.cbMunicipioDescarregamento->findData(3509502));
    f.btIncluirDescarregamento->click();
    f.cbTipoCarroceria->setCurrentIndex(2);
    f.edPlaca->setText(placa);
    f.edTara->setText("8500");
    f.cbTipoRodado->setCurrentIndex(3);
    f.edNomeCondutor->setText("JOSE DA SILVA");
    f.edCPFCondutor->setText(cpf);
    f.btIncluirCondutor->click();
}

}  // namespace transport::teste
