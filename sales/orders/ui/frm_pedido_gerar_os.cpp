/*
 * Turns a customer's open service orders into a sales order. Choosing a customer runs a stored
 * procedure and fills a check list; confirming builds a text list of the checked numbers and hands
 * it to ImportarOrdensServicoPedido. ClienteAlterado and Confirmar report refusals by throwing
 * DbError, and their signal and button wrappers turn exceptions into warnings. The order number
 * kept in each list item's Qt::UserRole links the two steps, so the displayed text is never
 * parsed.
 */
#include "sales/orders/ui/frm_pedido_gerar_os.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/startup/store/definicao_conexao.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"
#include "sales/orders/store/operacoes_pedido_firedac.h"
#include "sales/orders/store/pedido_firedac.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace sales {

TfrmPedidoGerarOS::TfrmPedidoGerarOS(QWidget* parent, const QString& Definicao, int Usuario)
    : framework::TfrmBasicaBranco(parent),
      FDefinicao(framework::DefinicaoOuPadrao(Definicao)),
      FUsuario(Usuario) {
    setObjectName(QStringLiteral("frmPedidoGerarOS"));
    setWindowTitle(QStringLiteral("Gerar pedido a partir de O.S."));
    lbDescTela->setText(QStringLiteral("Gerar pedido a partir de O.S."));
    auto* corpo = new QVBoxLayout(pnCorpo);
    auto* grupo = new QGroupBox(QStringLiteral("Cliente"), pnCorpo);
    auto* gl = new QVBoxLayout(grupo);
    cbCliente = new QComboBox(grupo);
    cbCliente->setObjectName(QStringLiteral("cbCliente"));
    cbCliente->setMinimumWidth(420);
    gl->addWidget(cbCliente);
    corpo->addWidget(grupo);
    corpo->addWidget(new QLabel(QString::fromUtf8("Ordens de serviço abertas"), pnCorpo));
    lstOrdens = new QListWidget(pnCorpo);
    lstOrdens->setObjectName(QStringLiteral("lstOrdens"));
    lstOrdens->setMinimumHeight(180);
    corpo->addWidget(lstOrdens);

    // The blank first entry means no customer chosen. Its invalid data is what ClienteAlterado and
    // Confirmar test for.
    cbCliente->addItem(QString(), QVariant());
    CarregarListaClientesPedido(FClientes);
    // The entries are added before the signal is connected, so filling the combo runs no service
    // order query. An empty table makes First() false and skips the loop.
    for (bool ok = FClientes.First(); ok && !FClientes.Eof(); ok = FClientes.Next())
        cbCliente->addItem(
            QStringLiteral("%1 - %2")
                .arg(FClientes.Value("CLI_IDCLIENTE").toInt(), 6, 10, QLatin1Char('0'))
                .arg(FClientes.Value("CLI_RAZAOSOCIAL").toString()),
            FClientes.Value("CLI_IDCLIENTE"));
    connect(cbCliente, &QComboBox::currentIndexChanged, this, [this] {
        // Qt doesn't support exceptions passing through its signal delivery, so they are caught
        // here and shown.
        try {
            ClienteAlterado();
        } catch (const std::exception& e) {
            framework::TMensagemControl::ShowAviso(windowTitle(), platform::db::ErrorText(e));
        }
    });
}

void TfrmPedidoGerarOS::ClienteAlterado() {
    // Cleared before anything can fail, so an error or a customer without orders never leaves the
    // previous customer's list on screen.
    lstOrdens->clear();
    if (cbCliente->currentText().isEmpty() || !cbCliente->currentData().isValid())
        return;
    auto conexao = framework::CriarConexaoFireDAC(FDefinicao);
    {
        // The inner scope destroys the query before its connection is closed.
        platform::db::Query q(*conexao);
        q.Open(QStringLiteral("select ID_ORDEMSERVICO, REQUISICAO, DT_ENTRADA from "
                              "PR_OS_CLIENTE_CONS(:Cliente)"),
               {cbCliente->currentData().toInt()});
        if (q.Eof())
            throw platform::db::DbError(kMsgSemOSAberta);
        while (!q.Eof()) {
            // The number is padded to six digits for display, so 23 appears as 000023, while the
            // plain integer is stored for ListaOrdensMarcadas.
            const int os = q.FieldByName("ID_ORDEMSERVICO").AsInteger();
            auto* item = new QListWidgetItem(
                QStringLiteral("%1    %2    %3")
                    .arg(os, 6, 10, QLatin1Char('0'))
                    .arg(
                        q.FieldByName("DT_ENTRADA").AsDate().toString(QStringLiteral("dd/MM/yyyy")),
                        q.FieldByName("REQUISICAO").AsString()),
                lstOrdens);
            item->setData(Qt::UserRole, os);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
            q.Next();
        }
        q.Close();
    }
    conexao->Close();
}

// Starting from "0" lets each number be added with a leading comma: nothing checked gives "0",
// order 23 checked gives "0,23". Confirmar compares with "0" to detect an empty choice, so the
// prefix must stay the same in both.
QString TfrmPedidoGerarOS::ListaOrdensMarcadas() const {
    QString lista = QStringLiteral("0");
    for (int n = 0; n < lstOrdens->count(); ++n)
        if (lstOrdens->item(n)->checkState() == Qt::Checked)
            lista +=
                QLatin1Char(',') + QString::number(lstOrdens->item(n)->data(Qt::UserRole).toInt());
    return lista;
}

void TfrmPedidoGerarOS::btConfirmaClick() {
    try {
        Confirmar();
    } catch (const std::exception& e) {
        framework::TMensagemControl::ShowAviso(windowTitle(), platform::db::ErrorText(e));
    }
}

void TfrmPedidoGerarOS::Confirmar() {
    if (cbCliente->currentText().isEmpty() || !cbCliente->currentData().isValid())
        throw platform::db::DbError(kMsgInformeCliente);
    if (ListaOrdensMarcadas() == QLatin1String("0"))
        throw platform::db::DbError(kMsgSelecioneOS);
    // Any answer but Yes returns with the dialog open and the check marks kept, so the user can
    // change the choice.
    if (framework::TMensagemControl::ShowConfirmacaoComTitulo(
            QString::fromUtf8("Confirmação"), kPerguntaGerarPedidoOS, 1) != framework::mrYes)
        return;
    // The dialog closes as accepted after the import returns; if the import throws, it stays open
    // and the exception reaches the caller.
    ImportarOrdensServicoPedido(cbCliente->currentData().toInt(), FUsuario, ListaOrdensMarcadas(),
                                FDefinicao);
    FecharCom(QDialog::Accepted);
}

}  // namespace sales
