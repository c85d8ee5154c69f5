#pragma once

#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "framework/forms/ui/frm_basica_manutencao.h"
#include "tax/rtc/core/catalogo_rtc.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;

namespace platform::db {
class Connection;
}

namespace tax {

// "Cadastro de classificação tributária": the code typed only for a new classification, the
// rate type from the fixed list (a stored type outside it is kept), the reductions and the
// document kinds.
class TfrmRTCCadastroClassificacao : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    explicit TfrmRTCCadastroClassificacao(QWidget* parent = nullptr);

    void Abrir(const TClassificacaoRTC& Registro);
    TClassificacaoRTC Ler() const;

    QLineEdit* edCodigo = nullptr;
    QLineEdit* edCST = nullptr;
    QLineEdit* edDescricao = nullptr;
    QComboBox* cbTipoAliquota = nullptr;
    QDoubleSpinBox* edReducaoIBS = nullptr;
    QDoubleSpinBox* edReducaoCBS = nullptr;
    QCheckBox* ckNFe = nullptr;
    QCheckBox* ckNFCe = nullptr;
    QCheckBox* ckCTe = nullptr;
    QCheckBox* ckCTeOS = nullptr;

private:
    TClassificacaoRTC FOriginal;
};

// "Classificações Tributárias (cClassTrib)": the catalogue's list with its edit tab.
class TfrmRTCManutencaoCatalogo : public framework::TfrmBasicaManutencao {
    Q_OBJECT
public:
    explicit TfrmRTCManutencaoCatalogo(QWidget* parent = nullptr);
    ~TfrmRTCManutencaoCatalogo() override;

    void Abrir(framework::TPermissoesCadastroSimples Permissoes, bool PodeExportar) override;
    static TfrmRTCManutencaoCatalogo* AbrirPeloMenu(QWidget* AOwner);
    // From the rule editor: editing the code (edit right) or a new classification (insert
    // right) on the menu item's rights; an open catalogue tab is used first. A code the
    // catalogue lacks warns and leaves no tab open. The tab, or null.
    static TfrmRTCManutencaoCatalogo* AbrirPeloSeletor(QWidget* Janela, const QString& Codigo);

private:
    std::unique_ptr<platform::db::Connection> Conexao;
};

}  // namespace tax
