#pragma once

#include "framework/company/core/validacao_empresa.h"
#include "platform/db/cached_updates.h"
#include "platform/db/errors.h"

#include <QString>
#include <QVariant>
#include <memory>

namespace platform::db {
class Connection;
}

namespace framework {

// A validation failure of the company row: the message and the field to focus.
class EValidacaoEmpresa : public platform::db::DbError {
public:
    EValidacaoEmpresa(const QString& mensagem, TCampoInvalidoEmpresa campo)
        : platform::db::DbError(mensagem), campo_(campo) {}
    TCampoInvalidoEmpresa Campo() const { return campo_; }

private:
    TCampoInvalidoEmpresa campo_;
};

// The edit session of the company row (TBEMPRESA, EMP_IDEMPRESA = 1): the row is read into a
// cache and the connection released while the user edits; saving writes only the changed
// columns under the condition that each still holds the value read, so that a concurrent
// change of the same columns fails the save and keeps the user's values.
class TEmpresaSessaoCadastroFireDAC {
public:
    TEmpresaSessaoCadastroFireDAC();
    virtual ~TEmpresaSessaoCadastroFireDAC();
    TEmpresaSessaoCadastroFireDAC(const TEmpresaSessaoCadastroFireDAC&) = delete;
    TEmpresaSessaoCadastroFireDAC& operator=(const TEmpresaSessaoCadastroFireDAC&) = delete;

    // Reads the row. A new company refuses an existing row ("Já existe uma empresa
    // cadastrada. Reabra a ficha.") and otherwise starts a row with the defaults; an
    // existing one refuses a missing row ("Empresa não encontrada.").
    void Abrir(bool NovaEmpresa);

    QVariant Valor(const QString& coluna) const;
    void DefinirValor(const QString& coluna, const QVariant& valor);
    bool Inclusao() const { return FInclusao; }

    // The rules of the window's edits: a new state clears the city; a regime other than
    // "S" zeroes the ICMS credit of the Simples Nacional.
    void AlterarUF(const QString& uf);
    void AlterarRegimeTributario(const QString& regime);
    bool Alterado() const;
    QString Erro() const { return FErro; }

    // Writes the pending changes in one transaction ("Não foi possível gravar a empresa. "
    // and the reason when refused). A commit whose answer was lost sets
    // ConfirmacaoIndeterminada and raises "A gravação ficou indeterminada. Confira a empresa
    // antes de repetir.".
    void Gravar(bool& ConfirmacaoIndeterminada);

    // The save of the registration: refuses a second try after an indeterminate one, then
    // the required columns, then the document checks (EValidacaoEmpresa), then Gravar.
    void Salvar(bool& ConfirmacaoIndeterminada, const TValidadorDocumento& documentoValido,
                const TValidadorInscricao& inscricaoValida, const TValidadorCEP& validarCEP);

protected:
    // Right before the commit of a save (every change written and checked).
    virtual void AntesDaConfirmacao() {}

private:
    std::unique_ptr<platform::db::Connection> FConexao;
    platform::db::CachedTable FDados;
    bool FInclusao = false;
    QString FErro;
};

}  // namespace framework
