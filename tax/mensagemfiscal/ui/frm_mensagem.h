#pragma once

#include "framework/forms/ui/frm_identificacao_cadastro.h"

class QPlainTextEdit;

namespace tax {

// The register tab of a fiscal message: "Código" (read only) and "Mensagem *" (memo of at
// most 300 characters).
class TfrmMensagemCadastroAba : public framework::TfrmIdentificacaoCadastroAba {
    Q_OBJECT
public:
    explicit TfrmMensagemCadastroAba(QWidget* parent = nullptr);
    void AbrirRegistro(const framework::TIdentificacaoCadastro& Registro) override;
    // The code trimmed, the text as typed.
    framework::TIdentificacaoCadastro Ler() const override;

    QPlainTextEdit* edMensagem = nullptr;
};

class TfrmMensagemManutencaoAba : public framework::TfrmIdentificacaoManutencaoAba {
    Q_OBJECT
public:
    explicit TfrmMensagemManutencaoAba(QWidget* parent = nullptr);
    void Abrir(framework::TPermissoesCadastroSimples Permissoes, bool PodeExportar) override;
    static TfrmMensagemManutencaoAba* AbrirPeloMenu(QWidget* AOwner);
};

}  // namespace tax
