#pragma once

#include "platform/base/currency.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVector>

namespace products {

// One product line of a promotion: the product and its promotional price (TemPreco false:
// no price was typed).
struct TProdutoPromocao {
    int Codigo = 0;
    platform::base::Currency Preco;
    bool TemPreco = false;
};

// A promotion (Codigo 0: not saved yet). Validade is a date only; an invalid date is "zero".
struct TPromocao {
    int Codigo = 0;
    QString Descricao;
    QDate Validade;
    int Usuario = 0;
    QDateTime Cadastro;
    QVector<TProdutoPromocao> Produtos;
};

enum class TEstadoGravacaoPromocao { gpRejeitada, gpConfirmada, gpIndeterminada };

// Rejected: nothing written; confirmed: committed; undetermined: the commit (or the rollback
// after a failure) may or may not have happened.
struct TResultadoGravacaoPromocao {
    TEstadoGravacaoPromocao Estado = TEstadoGravacaoPromocao::gpRejeitada;
    int Codigo = 0;
    QString Mensagem;
};

// Writes or deletes (Excluir) one promotion.
class IPersistenciaPromocao {
public:
    virtual ~IPersistenciaPromocao() = default;
    virtual TResultadoGravacaoPromocao Gravar(const TPromocao& Promocao, bool Excluir) = 0;
};

namespace mensagens_promocao {
inline const QString kSemPermissao = QStringLiteral("Operação sem permissão.");
inline const QString kExclusaoIndisponivel =
    QStringLiteral("A exclusão da promoção não está disponível.");
inline const QString kRepetido = QStringLiteral("O produto %1 está repetido na promoção.");
inline const QString kNaoDisponivel =
    QStringLiteral("A promoção selecionada não está mais disponível.");
inline const QString kAlteradaOutraSessao = QStringLiteral(
    "A promoção foi alterada em outra sessão. Reabra o cadastro antes de continuar.");
inline const QString kProdutoIndisponivel = QStringLiteral("Produto %1 já não está disponível.");
inline const QString kSobreposicao =
    QStringLiteral("O produto %1 já participa da promoção %2, válida até %3.");
inline const QString kFalhaAplicar = QStringLiteral("Falha ao aplicar as alterações da promoção. ");
inline const QString kDivergem = QStringLiteral("Os dados gravados divergem dos dados informados.");
inline const QString kAindaPresente =
    QStringLiteral("A promoção ou seus produtos ainda estão presentes após a exclusão.");
inline const QString kCommitSemConfirmacao =
    QStringLiteral("Commit sem confirmação. Confira a promoção antes de repetir. ");
inline const QString kFalhaRollback =
    QStringLiteral(" Falha no rollback. Confira a promoção antes de repetir. ");
inline const QString kFalhaLiberar = QStringLiteral(" Falha ao liberar a conexão: ");
inline const QString kReabrir =
    QStringLiteral("A gravação foi confirmada. Reabra o cadastro para atualizar a edição. ");
}  // namespace mensagens_promocao

// An empty promotion with only its creator and creation time.
TPromocao NovaPromocao(int Usuario, const QDateTime& Cadastro);

// Empty when valid; else the required fields (the framework's text, in order) or, only when
// nothing is missing, the first product that appears twice.
QString ValidarPromocao(const TPromocao& Promocao);

// Permission, then validation, then the write.
TResultadoGravacaoPromocao SalvarPromocao(IPersistenciaPromocao& Persistencia,
                                          const TPromocao& Promocao, bool Permitido);
TResultadoGravacaoPromocao ExcluirPromocao(IPersistenciaPromocao& Persistencia, int Codigo,
                                           bool Permitido);

// Same code, description, validity and user; creation times within one millisecond; the
// same products with the same prices (whether a price was typed is not compared).
bool MesmaPromocao(const TPromocao& A, const TPromocao& B);

}  // namespace products
