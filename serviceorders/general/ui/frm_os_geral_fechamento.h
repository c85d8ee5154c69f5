#pragma once

#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/base/currency.h"
#include "platform/db/memory_table.h"
#include "serviceorders/general/core/fechamento_os_geral.h"

class QComboBox;
class QGroupBox;
class QLabel;

namespace serviceorders {

// "Fechamento da O.S.": the order's number, customer and total, the posting nature chosen and
// "Confirmar", which asks before closing the order. A closing whose commit answer was lost
// keeps "Confirmar" disabled for the rest of the dialog's life.
class TfrmOSGeralFechamento : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    explicit TfrmOSGeralFechamento(QWidget* parent = nullptr,
                                   const QString& Definicao = framework::kDefinicaoConexao);

    // The order shown and the natures loaded (by description).
    void Carregar(int Ordem, const QString& Cliente, platform::base::Currency Total);
    // Closes the order after the user's Yes; false without the right, after a lost commit
    // answer, or when the user says No. No nature chosen raises the database error with the
    // focus on the look-up.
    bool Confirmar(bool Permitido);
    bool ResultadoIndeterminado() const { return FResultadoIndeterminado; }

    QGroupBox* gbDados = nullptr;  // "Dados da Ordem de Serviço"
    QLabel* lbOrdem = nullptr;
    QLabel* lbCliente = nullptr;
    QLabel* lbValor = nullptr;
    QComboBox* lkNatureza = nullptr;  // "Natureza do Lançamento"
    platform::db::MemoryTable Naturezas;

private:
    QString FDefinicao;
    int FOrdem = 0;
    bool FResultadoIndeterminado = false;
};

}  // namespace serviceorders
