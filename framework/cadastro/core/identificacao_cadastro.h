#pragma once

#include "framework/cadastro/core/fluxo_gravacao_cadastro.h"
#include "framework/common/core/campos_obrigatorios.h"

#include <QString>
#include <QVector>
#include <functional>

namespace framework {

// A code-and-description record. The code is text even when the table's key is an integer.
struct TIdentificacaoCadastro {
    QString Codigo;
    QString Descricao;
};

// Empty: the record may be written; otherwise the message to show. May normalise Dados.
using TValidarIdentificacaoCadastro = std::function<QString(TIdentificacaoCadastro& Dados)>;

// The shared validation of code and description: the required fields ("Código" only when the
// code is typed, "Descrição", then the extras) in one message; then a typed code of at most
// three characters and the description limit, both counted on the text as given.
QString ValidarIdentificacaoCadastro(TIdentificacaoCadastro& Dados, bool CodigoManual,
                                     int LimiteDescricao, const QVector<TCampoObrigatorio>& Extras);
QString ValidarIdentificacao(TIdentificacaoCadastro& Dados, bool CodigoManual, int LimiteDescricao);

// The flow of an identification registry: identified by a non-empty code; a delete is never
// validated.
class TFluxoIdentificacaoCadastro : public TFluxoGravacaoCadastro<TIdentificacaoCadastro> {
public:
    TFluxoIdentificacaoCadastro(
        std::shared_ptr<IRepositorioGravacaoCadastro<TIdentificacaoCadastro>> Repositorio,
        TPermissoesCadastroSimples Permissoes, TValidarIdentificacaoCadastro Validar);
    bool Identificar(const TIdentificacaoCadastro& Dados) override;
    QString Preparar(TAcaoCadastroSimples Acao, const TIdentificacaoCadastro& Original,
                     TIdentificacaoCadastro& Dados) override;

private:
    TValidarIdentificacaoCadastro FValidar;
};

}  // namespace framework
