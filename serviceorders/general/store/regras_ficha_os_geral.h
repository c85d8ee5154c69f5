#pragma once

#include "platform/base/currency.h"
#include "platform/db/memory_table.h"
#include "serviceorders/general/core/rascunho_os_geral.h"

#include <QDateTime>
#include <QString>
#include <functional>

namespace serviceorders {

namespace mensagens_ficha_os_geral {
inline const QString kDescontoAcimaLimite =
    QString::fromUtf8("O valor do desconto ultrapassa o limite do operador.");
inline const QString kTotalProdutoInvalido =
    QString::fromUtf8("Informe um valor total válido para o produto.");
inline const QString kParcelaAVistaAgrupada =
    QString::fromUtf8("Parcela marcada como à vista não pode ser agrupada.");
inline const QString kDataFinalMenor = QString::fromUtf8("Data final menor que data inicial.");
inline const QString kInformeKmFinal = QString::fromUtf8("Informe a quilometragem final.");
inline const QString kKmFinalMenor = QString::fromUtf8("Quilometragem final menor que a inicial.");
inline const QString kInformeParcelamento = QString::fromUtf8("Informe o tipo de parcelamento.");
inline const QString kParcelamentoNaoEncontrado =
    QString::fromUtf8("Tipo de parcelamento não encontrado.");
inline const QString kDiferencaCobrancas =
    QString::fromUtf8("Atenção, existe diferença nas cobranças.");
}  // namespace mensagens_ficha_os_geral

// The general order editor's row rules over its memory tables (the columns of
// CarregarCachesOSGeral): the defaults of a new row, the checks before a row is posted (a
// failure raises platform::db::DbError and leaves the row as it was), the installments from a
// plan and the payment check of the save. "Today" and "now" come from the clock given.
class TRegrasFichaOSGeral {
public:
    using TRelogio = std::function<QDateTime()>;
    using TDescontoMaximo = std::function<platform::base::Currency()>;

    // Ordem: the order's code as loaded (0 for a new one). DescontoMaximo: the session user's
    // maximum discount percentage, asked at each product check.
    TRegrasFichaOSGeral(int Ordem, TDescontoMaximo DescontoMaximo, TRelogio Relogio = {});

    // The highest keys of the loaded billing installments, card installments and cheques.
    void DefinirUltimasChaves(const platform::db::MemoryTable& Duplicatas,
                              const platform::db::MemoryTable& Cartoes,
                              const platform::db::MemoryTable& Cheques);

    // New-row defaults on the current (inserted) row; Tecnico is the head's technician.
    void NovoProduto(platform::db::MemoryTable& Produtos, int Tecnico) const;
    void NovoServico(platform::db::MemoryTable& Servicos, int Tecnico) const;
    void NovaDuplicata(platform::db::MemoryTable& Duplicatas);
    void NovoCartao(platform::db::MemoryTable& Cartoes);
    void NovoCheque(platform::db::MemoryTable& Cheques);
    void NovoDeslocamento(platform::db::MemoryTable& Deslocamentos) const;

    // Before-post checks on the current row.
    void ConferirProduto(platform::db::MemoryTable& Produtos) const;
    // The item's discount and total from its quantity, price and discount, as typed (no check).
    static void CalcularProduto(platform::db::MemoryTable& Produtos);
    static void ConferirServico(platform::db::MemoryTable& Servicos);
    static void ConferirDuplicata(platform::db::MemoryTable& Duplicatas);
    void ConferirDeslocamento(platform::db::MemoryTable& Deslocamentos) const;
    // The cheque value cell takes only a value above 0.
    static bool ValorChequeAceito(platform::base::Currency Valor);

    // Sum of the product and service VL_TOTAL.
    static platform::base::Currency TotalOrdem(platform::db::MemoryTable& Produtos,
                                               platform::db::MemoryTable& Servicos);

    // "Gerar duplicatas": Plano is the plan look-up's text (its code), Condicoes the plans'
    // table. Every billing and card installment is replaced by the plan's installments of the
    // order total, each posted through ConferirDuplicata; the head is put in edit when browsing.
    void GerarDuplicatas(const QString& Plano, platform::db::MemoryTable& Condicoes,
                         platform::db::MemoryTable& Cabecalho, platform::db::MemoryTable& Produtos,
                         platform::db::MemoryTable& Servicos, platform::db::MemoryTable& Duplicatas,
                         platform::db::MemoryTable& Cartoes);
    // Deletes every billing and card installment (cheques stay).
    static void ExcluirDuplicatasECartoes(platform::db::MemoryTable& Duplicatas,
                                          platform::db::MemoryTable& Cartoes);
    // "Limpar duplicatas" after its question: the installments and the head's plan cleared.
    static void LimparDuplicatas(platform::db::MemoryTable& Cabecalho,
                                 platform::db::MemoryTable& Duplicatas,
                                 platform::db::MemoryTable& Cartoes);

    // The save's payment check: an order on credit whose products and services do not sum to
    // its billing, card and cheque values raises DbError.
    static void ConferirCobrancas(const TRascunhoOSGeral& Ordem);

    int UltimaDuplicata() const { return FUltimaDuplicata; }
    int UltimoCartao() const { return FUltimoCartao; }
    int UltimoCheque() const { return FUltimoCheque; }

private:
    QDateTime Agora() const;
    QDate Hoje() const { return Agora().date(); }

    int FOrdem;
    TDescontoMaximo FDescontoMaximo;
    TRelogio FRelogio;
    int FUltimaDuplicata = 0;
    int FUltimoCartao = 0;
    int FUltimoCheque = 0;
};

}  // namespace serviceorders
