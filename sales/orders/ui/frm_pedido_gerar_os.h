#pragma once

#include "framework/forms/ui/frm_basico.h"
#include "platform/db/memory_table.h"

#include <functional>

class QComboBox;
class QListWidget;

namespace sales {

// "Gerar pedido a partir de O.S.": the customer (code and name) and the customer's open
// workshop orders as a check list; F12 asks and creates an order from the checked ones
// (ImportarOrdensServicoPedido with the list text "0,n1,n2...") and closes with OK.
class TfrmPedidoGerarOS : public framework::TfrmBasicaBranco {
    Q_OBJECT
public:
    // Definicao: where the workshop orders are read and the order written (the program's
    // connection by default); Usuario: the logged-in user's code.
    explicit TfrmPedidoGerarOS(QWidget* parent = nullptr, const QString& Definicao = {},
                               int Usuario = 0);

    QComboBox* cbCliente = nullptr;
    QListWidget* lstOrdens = nullptr;

    // The check list of the customer now chosen (empty without a customer); DbError "Não existe
    // ordem de serviço aberta para o cliente informado." when it has none.
    void ClienteAlterado();
    // "0" followed by "," and each checked order number in list order.
    QString ListaOrdensMarcadas() const;
    // The confirmation (F12): refusals raise DbError; after Yes the order is created and the
    // dialog closes with OK. The button shows the refusals as warnings.
    void Confirmar();

protected:
    void btConfirmaClick() override;

private:
    QString FDefinicao;
    int FUsuario = 0;
    platform::db::MemoryTable FClientes;
};

inline const QString kMsgSemOSAberta =
    QString::fromUtf8("Não existe ordem de serviço aberta para o cliente informado.");
inline const QString kMsgInformeCliente = QString::fromUtf8("Informe o cliente.");
inline const QString kMsgSelecioneOS =
    QString::fromUtf8("Selecione pelo menos uma ordem de serviço.");
inline const QString kPerguntaGerarPedidoOS =
    QString::fromUtf8("Deseja gerar um pedido a partir das ordens de serviço selecionadas?");

}  // namespace sales
