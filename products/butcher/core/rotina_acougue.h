#pragma once

#include "platform/base/currency.h"
#include "platform/base/erro.h"
#include "products/documents/core/documento_estoque.h"

#include <QDateTime>
#include <QString>
#include <QVector>

namespace products {

// A cut of a butcher routine: a member product and its weight in kg.
using TCorteRotinaAcougue = TItemDocumento;

// A butcher routine: the whole piece Produto of PesoTotal kg bought for CustoTotal, cut into
// Cortes. An invalid Execucao is none (stored as null).
struct TRotinaAcougue : TCabecalhoDocumento {
    QDateTime Execucao;
    platform::base::Currency PesoTotal;
    platform::base::Currency CustoTotal;
    QVector<TCorteRotinaAcougue> Cortes;
};

// The commit of a routine's save or deletion failed: whether it took effect is not known.
class EGravacaoRotinaIndeterminada : public platform::base::EErro {
public:
    using EErro::EErro;
};

// An empty routine registered at Cadastro, of 1 kg.
TRotinaAcougue NovaRotinaAcougue(const QDateTime& Cadastro);
platform::base::Currency PesoCortes(const TRotinaAcougue& Rotina);
// The weight lost: the whole piece less the cuts.
platform::base::Currency PerdaRotina(const TRotinaAcougue& Rotina);
// The cost per kg rounded to two decimals by ABNT NBR 5891; 0 unless cost and weight are
// positive.
platform::base::Currency CustoUnitarioRotina(platform::base::Currency CustoTotal,
                                             platform::base::Currency PesoTotal);

// "Item %d: produto" and "Item %d: quantidade" of each incomplete cut, each after a line break.
QString PendenciasCortes(const QVector<TCorteRotinaAcougue>& Cortes);
// The missing items ("Produto a desmembrar", "Data de cadastro", "Peso total", "Itens do
// desmembramento", then the cuts'), each after a line break; when none, the broken rules
// (execution before registration, cuts heavier than the piece, a cut of the piece itself),
// likewise; empty when valid.
QString PendenciasRotinaAcougue(const TRotinaAcougue& Rotina);

using IRepositorioRotinaAcougue = IRepositorioDocumento<TRotinaAcougue>;

// The save of the screens: the right, the pending items, then the repository's Gravar.
int GravarRotinaAcougue(IRepositorioRotinaAcougue& Repositorio, const TRotinaAcougue& Original,
                        const TRotinaAcougue& Rotina, bool PodeGravar);

namespace mensagens_rotina {
inline const QString kSemPermissao =
    QString::fromUtf8("Usuário sem permissão para gravar a rotina.");
inline const QString kConfira = QStringLiteral("Confira os dados da rotina:");
inline const QString kExecucaoAntes =
    QString::fromUtf8("A data de execução não pode ser anterior à data de cadastro.");
inline const QString kPesoMaior =
    QString::fromUtf8("O peso resultante é maior que o peso disponível.");
inline const QString kMembroDesmembrado =
    QString::fromUtf8("Item %1: o produto membro não pode ser o produto desmembrado.");
inline const QString kAberta =
    QString::fromUtf8("A rotina precisa estar aberta para esta operação.");
inline const QString kAbertaFechamento =
    QString::fromUtf8("A rotina precisa estar aberta para o fechamento.");
inline const QString kAlterada = QString::fromUtf8("A rotina foi alterada por outro usuário.");
inline const QString kCortesAlterados =
    QString::fromUtf8("Os cortes foram alterados por outro usuário.");
inline const QString kFechamentoNaoRegistrado =
    QString::fromUtf8("O fechamento da rotina não foi registrado.");
inline const QString kIndeterminada =
    QString::fromUtf8("Confira a rotina antes de repetir a operação.");
}  // namespace mensagens_rotina

}  // namespace products
