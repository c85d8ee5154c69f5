#pragma once

#include "platform/base/currency.h"
#include "platform/base/erro.h"

#include <QDate>
#include <QString>
#include <QVector>

namespace products {

// One counted product (Codigo 0: not saved yet).
struct TItemInventario {
    int Codigo = 0;
    int Produto = 0;
    QString Unidade;
    QString Tributacao;
    double Quantidade = 0;
    bool SemQuantidade = false;  // the quantity was left empty
    platform::base::Currency ICMS;
    bool ICMSNulo = false;  // stored without a rate
    platform::base::Currency ValorUnitario;
};

// A count as the register tab holds it (Codigo 0: not saved yet); an invalid date is "zero".
struct TRascunhoInventario {
    int Codigo = 0;
    QString Descricao;
    QDate DataInventario;
    QDate DataImpressao;
    QVector<TItemInventario> Itens;
};

// One consolidated collector count.
struct TContagemInventario {
    int Produto = 0;
    double Quantidade = 0;
};

// The confirmation of a commit was lost: the write may or may not be in the database.
class EGravacaoInventarioIndeterminada : public platform::base::EErro {
public:
    using EErro::EErro;
};

// Writes a count: the draft as loaded (Original) and as edited; answers the count's code.
class IRepositorioInventario {
public:
    virtual ~IRepositorioInventario() = default;
    virtual int Gravar(const TRascunhoInventario& Original,
                       const TRascunhoInventario& Rascunho) = 0;
};

namespace mensagens_inventario {
inline const QString kSemPermissao =
    QStringLiteral("Usuário sem permissão para gravar o inventário.");
inline const QString kPreencha = QStringLiteral("Preencha os campos obrigatórios:");
inline const QString kPrecisaAberto =
    QStringLiteral("O inventário precisa estar aberto para esta operação.");
inline const QString kCabecalhoAlterado =
    QStringLiteral("O cabeçalho do inventário foi alterado por outro usuário.");
inline const QString kItensAlterados =
    QStringLiteral("Os itens do inventário foram alterados por outro usuário.");
inline const QString kConfira =
    QStringLiteral("Confira a situação do inventário antes de repetir a operação.\r\n");
inline const QString kPrecisaAbertoFechar =
    QStringLiteral("O inventário precisa estar aberto para ser fechado.");
inline const QString kFechamentoNaoRegistrado =
    QStringLiteral("O fechamento do inventário não foi registrado.");
}  // namespace mensagens_inventario

// One "\r\n"-prefixed line per missing field; empty when nothing is missing.
QString ValidarCabecalhoInventario(const TRascunhoInventario& Rascunho);
QString ValidarItemInventario(const TItemInventario& Item);

// Permission (insert for a new count, edit otherwise, as the screen passes it), then the
// fields (EArgumentException), then the write.
int GravarInventarioValidado(IRepositorioInventario& Repositorio,
                             const TRascunhoInventario& Original,
                             const TRascunhoInventario& Rascunho, bool Permitido);

// "IMP. ESTOQUE ATE O DIA: dd/mm/yyyy".
QString DescricaoImportacaoInventario(const QDate& Data);

}  // namespace products
