#pragma once

#include "finance/payables/core/estorno_titulo_pagar.h"
#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "platform/db/memory_table.h"

#include <functional>
#include <memory>

class QLabel;
class QLineEdit;

namespace registrations {
class TLookupCodigo;
}

namespace finance {

inline const QString kMsgConfirmarEstornoPagar =
    QString::fromUtf8("Deseja realmente estornar o pagamento do título selecionado?");

// "Estornar lançamento": the reversal of the focused settled payable title; after an unknown
// outcome the confirmation stays disabled.
class TfrmContaPEstorno : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    explicit TfrmContaPEstorno(QWidget* parent = nullptr);

    qint64 NumeroLancamento = 0;
    platform::base::Currency ValorEstornado;
    QDateTime Quitacao;
    std::function<void(TfrmContaPEstorno*)> FAoConfirmar;
    bool FEstornoIndeterminado = false;

    QLabel* lblNumero = nullptr;
    QLabel* lblValor = nullptr;
    registrations::TLookupCodigo* edtNaturezaLancamento = nullptr;
    QLineEdit* edtHistorico = nullptr;
    platform::db::MemoryTable Naturezas;

    void Exibir();
    void Confirmar();

    // Where the writer comes from (CriarEstornoTituloPagar by default; tests replace it).
    static void DefinirEstorno(std::function<std::unique_ptr<IEstornoTituloPagar>()> Criar);
};

}  // namespace finance
