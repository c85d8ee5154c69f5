#pragma once

#include "finance/reports/store/relatorios_receber.h"
#include "platform/base/currency.h"
#include "platform/db/connection.h"
#include "platform/db/memory_table.h"

#include <QDate>
#include <QDateTime>
#include <QVector>

namespace finance {

namespace mensagens_pdv {
inline const QString kPeriodoEmissao = QString::fromUtf8("Informe o período de emissão.");
inline const QString kDataInicial = QStringLiteral("Informe a data inicial.");
inline const QString kDataFinal = QStringLiteral("Informe a data final.");
inline const QString kNenhumItem =
    QString::fromUtf8("Nenhum item foi vendido no período selecionado!");
inline const QString kSemNFCe = QString::fromUtf8("Não existem NFC-e para o período informado.");
inline const QString kDataMovimento = QString::fromUtf8("Informe a data do movimento.");
inline const QString kSelecioneCaixa = QString::fromUtf8("Selecione um caixa.");
}  // namespace mensagens_pdv

// The point-of-sale coupons issued from the start's day to the end's whole day (a half-open
// range on the emission moment) into Destino, by emission and terminal; EArgumentException
// "Informe o período de emissão." for a start missing or after the end. The connection is
// closed again.
void CarregarCuponsPDV(platform::db::Connection& Conexao, const QDate& Fim, const QDate& Inicio,
                       platform::db::MemoryTable& Destino);
// The document model as the list shows it: "CF-e" (59), "NFC-e" (65), "Cupom" (any other).
QString DescreverModeloDFE(const QVariant& Modelo);

// The items of the coupons issued on the period's days, cancelled ones included, newest
// coupon first; answers whether any came back.
bool ConsultarItensVendidos(platform::db::Connection& Conexao, const QDate& Inicio,
                            const QDate& Fim, platform::db::MemoryTable& Destino);
// The period's sales by product and by payment method (the database's accumulations).
bool ConsultarAcumuladoProduto(platform::db::Connection& Conexao, const QDate& Inicio,
                               const QDate& Fim, platform::db::MemoryTable& Destino);
bool ConsultarAcumuladoFinalizadora(platform::db::Connection& Conexao, const QDate& Inicio,
                                    const QDate& Fim, platform::db::MemoryTable& Destino);

// The terminals that have till movements, in order.
QVector<int> ListarCaixasPDV(platform::db::Connection& Conexao);
// One terminal's till movements of the day (Terminal -1: none) and the sum of its entries
// per payment method.
void CarregarCaixaPDV(platform::db::Connection& Conexao, int Terminal, const QDate& Dia,
                      platform::db::MemoryTable& Movimentos, platform::db::MemoryTable& Resumo);
// "Entrada", "Saída", "Desconhecido", or empty for a null type.
QString DescreverTipoCaixaPDV(const QVariant& Tipo);

// ---- The NFC-e list ----

struct TPagamentoNFCe {
    QString Especie;
    platform::base::Currency Valor;  // paid less change
};

struct TNFCeRelacao {
    qint64 Codigo = 0;
    QDateTime Emissao;
    int Terminal = 0;
    platform::base::Currency Total;
    int Serie = 0;
    qint64 Numero = 0;
    QString Chave, Cliente;
    QVector<TPagamentoNFCe> Pagamentos;
};

struct TDadosRelacaoNFCe : TEmpresaRelatorio {
    QVector<TNFCeRelacao> Notas;
};

// The non-cancelled model-65 coupons issued on the period's days with their payments;
// EInvalidOpException "Não existem NFC-e para o período informado." without any.
TDadosRelacaoNFCe ConsultarRelacaoNFCe(const QString& Definicao, const QDate& Inicio,
                                       const QDate& Fim);

}  // namespace finance
