#pragma once

#include "platform/base/currency.h"
#include "platform/base/erro.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

namespace purchasing {

// A closing request: the entry, whether the payables procedure runs, who closes and where.
struct TDadosFechamentoNFEntrada {
    int Nota = 0;
    bool GerarDuplicatas = true;
    QString Usuario;
    QString Terminal;
};

// The commit of a closing failed and whether it took effect cannot be told.
class EFechamentoNFEntradaIndeterminado : public platform::base::EErro {
public:
    using EErro::EErro;
};

class IRepositorioFechamentoNFEntrada {
public:
    virtual ~IRepositorioFechamentoNFEntrada() = default;
    // True when closed; false without lines when the entry is no longer open; false with
    // lines when its items do not add up (nothing changed).
    virtual bool Fechar(const TDadosFechamentoNFEntrada& Dados, QStringList& Inconsistencias) = 0;
};

namespace mensagens_fechamento {
inline const QString kSelecione = QStringLiteral("Selecione a nota de entrada que deseja fechar.");
inline const QString kIndeterminado = QStringLiteral(
    "Não foi possível confirmar o fechamento. Atualize a lista e confira a situação da nota "
    "antes de repetir. %1");
inline const QString kQuantidadeZero =
    QStringLiteral("A quantidade e as unidades por embalagem devem ser diferentes de zero.");
inline const QString kCustoInvalido = QStringLiteral("Valor de compra %1 inválido para o item %2.");
inline const QString kOrigemErros = QStringLiteral("Fechamento Nota Fiscal de Entrada");
}  // namespace mensagens_fechamento

// Empties the list; a missing entry number is refused; otherwise the repository's Fechar.
bool FecharNFEntrada(IRepositorioFechamentoNFEntrada& Repositorio,
                     const TDadosFechamentoNFEntrada& Dados, QStringList& Inconsistencias);

// One item as the closing reads it.
struct TItemFechamentoNFEntrada {
    int Item = 0;
    int Produto = 0;
    platform::base::Currency Quantidade;  // NFEI_QUANTIDADE, the base quantity
    platform::base::Currency ValorUnitario;
    platform::base::Currency ValorTotal;
    platform::base::Currency Desconto;
    platform::base::Currency QuantidadeDigitada;
    platform::base::Currency QuantidadeEmbalagem;
    QString NCM;
    QString CEST;
    QString CfopTipo;
    QString CfopMovimentaEstoque;
};

// The gap between an item's stored unit value and its total, discount and quantity:
// quantity × ABNT(|total / quantity − discount per unit − unit value|, 2), the quantity being
// typed × per package. Zero for a zero quantity.
platform::base::Currency DiferencaValorItem(const TItemFechamentoNFEntrada& Item);
// The lines that block the closing: a zero quantity, or a difference above 0.03 (0.03
// passes). Items counted from 1 in their order.
QStringList ConferirItensFechamento(const QVector<TItemFechamentoNFEntrada>& Itens, int Numero,
                                    const QDate& Entrada);
// ABNT((total − discount) / (typed × per package), 2); a zero quantity raises
// EOperacaoNFEntrada; the caller refuses a cost of zero or less.
platform::base::Currency CustoUnitarioCompra(const TItemFechamentoNFEntrada& Item);

// The texts of the closing and the return.
QString HistoricoCaixaFechamento(int Numero, const QString& Fornecedor);
QString HistoricoCaixaRetorno(int Numero, const QString& Fornecedor);
QString ObservacaoEstoqueFechamento(int Nota);
QString ObservacaoEstoqueRetorno(int Nota);
// The digits of a text (NCM, CEST).
QString SomenteDigitos(const QString& Texto);

// The error report of TfrmShowErros: its heading lines and then the lines.
QString TextoRelatorioErros(const QString& Origem, const QStringList& Lista,
                            const QDateTime& Momento);

}  // namespace purchasing
