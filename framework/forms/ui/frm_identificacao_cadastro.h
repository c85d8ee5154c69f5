#pragma once

#include "framework/cadastro/core/configuracao_gravacao.h"
#include "framework/cadastro/store/controle_identificacao_cadastro.h"
#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "framework/forms/ui/frm_basica_manutencao.h"

#include <memory>

class QLineEdit;

namespace platform::db {
class Connection;
}

namespace framework {

// The register tab of a code-and-description registry: "Código" (read only unless the code
// is typed) and "Descrição *".
class TfrmIdentificacaoCadastroAba : public TfrmBasicaCadastroAba,
                                     public IAberturaEditorIdentificacaoCadastro,
                                     public IEditorIdentificacaoCadastro {
    Q_OBJECT
public:
    // LimiteCodigo > 0: the code is typed with at most that many characters.
    TfrmIdentificacaoCadastroAba(QWidget* parent, int LimiteDescricao, int LimiteCodigo = 0,
                                 const QString& RotuloCodigo = QString::fromUtf8("Código"));

    QLineEdit* edCodigo = nullptr;
    QLineEdit* edDescricao = nullptr;

    void AbrirRegistro(const TIdentificacaoCadastro& Registro) override;
    // The code trimmed, the description as typed.
    TIdentificacaoCadastro Ler() const override;
};

// What sets one code-and-description registry apart.
struct TMembroIdentificacao {
    QString Menu;  // the rights key of its menu command
    TConfiguracaoGravacaoFireDAC Definicao;
    TValidarIdentificacaoCadastro Validar;
    bool CodigoTexto = false;
    // The register tab (owned by the list window).
    std::function<TfrmIdentificacaoCadastroAba*(QWidget* Dono)> CriarCadastro;
};

// The list of a code-and-description registry: "Código" and "Descrição", on its own
// connection to the "DtmConn_Firebird" definition.
class TfrmIdentificacaoManutencaoAba : public TfrmBasicaManutencao {
    Q_OBJECT
public:
    TfrmIdentificacaoManutencaoAba(QWidget* parent, TMembroIdentificacao Membro);
    ~TfrmIdentificacaoManutencaoAba() override;

    void Abrir(TPermissoesCadastroSimples Permissoes, bool PodeExportar) override;
    const TMembroIdentificacao& Membro() const { return FMembro; }

private:
    TMembroIdentificacao FMembro;
    std::unique_ptr<platform::db::Connection> Conexao;
};

}  // namespace framework
