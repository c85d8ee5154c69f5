/*
 * Builds the search bar for open receivables and gives its choices back as plain values. The
 * constructor creates the same controls for both orders and only arranges them differently, on
 * screen and for the keyboard. CarregarClientes fills the customer list, keeping each code beside
 * its row, and Cliente and NomeCliente read the current choice from there. The bar runs no search
 * itself: the screen that owns it uses the button and the values.
 */
#include "banking/boletos/ui/painel_pesquisa_boleto.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "banking/boletos/ui/dica_boleto.h"
#include "platform/db/memory_table.h"
#include "platform/ui/combo_colunas.h"
#include "platform/ui/editor_data.h"

namespace banking {

TPainelPesquisaBoleto::TPainelPesquisaBoleto(TOrdem Ordem, QWidget* parent)
    : QWidget(parent), FOrdem(Ordem) {
    setObjectName(QStringLiteral("pnPesquisa"));
    auto* linha = new QHBoxLayout(this);
    linha->setContentsMargins(6, 6, 6, 6);

    cbTipoData = new QComboBox(this);
    cbTipoData->setObjectName(QStringLiteral("cbTipoData"));
    // TipoData returns the position in this list, 0 for registration, 1 for emission and 2 for due
    // date, so reordering the entries changes what callers receive.
    cbTipoData->addItems({QStringLiteral("Data de Cadastro"), QStringLiteral("Data de Emissao"),
                          QStringLiteral("Data de Vencimento")});
    edInicio = new platform::ui::TEditorData(this);
    edInicio->setObjectName(QStringLiteral("edInicio"));
    edFim = new platform::ui::TEditorData(this);
    edFim->setObjectName(QStringLiteral("edFim"));
    cbCliente = new platform::ui::TComboColunas(this);
    cbCliente->setObjectName(QStringLiteral("cbCliente"));
    cbCliente->setMinimumWidth(260);
    cbCliente->DefinirColunas({QStringLiteral("CLI_IDCLIENTE"), QStringLiteral("CLI_RAZAOSOCIAL"),
                               QStringLiteral("CLI_SITUACAO"), QStringLiteral("CLI_CNPJCPF"),
                               QStringLiteral("CLI_ENDERECO")});
    // Column 1 is CLI_RAZAOSOCIAL, which makes the closed box, and so currentText in NomeCliente,
    // show the name instead of the code.
    cbCliente->setModelColumn(1);
    cbCliente->setMaxVisibleItems(20);
    btProcura = new QPushButton(QStringLiteral("Mostrar Dados"), this);
    btProcura->setObjectName(QStringLiteral("btProcura"));
    DefinirDica(btProcura,
                QString::fromUtf8("Consultar|Atualiza a listagem com os critérios informados."));

    auto* rotuloDatas = new QLabel(QStringLiteral("Datas :"), this);
    rotuloDatas->setBuddy(cbTipoData);
    auto* rotuloCliente = new QLabel(QStringLiteral("Cliente :"), this);
    rotuloCliente->setBuddy(cbCliente);
    const auto datas = [&] {
        linha->addWidget(rotuloDatas);
        linha->addWidget(cbTipoData);
        linha->addWidget(edInicio);
        linha->addWidget(new QLabel(QString::fromUtf8("até"), this));
        linha->addWidget(edFim);
    };
    const auto cliente = [&] {
        linha->addWidget(rotuloCliente);
        linha->addWidget(cbCliente, 1);
    };
    if (Ordem == TOrdem::ClienteAntes) {
        cliente();
        datas();
    } else {
        datas();
        cliente();
    }
    linha->addWidget(btProcura);
    // Qt's default tab order follows creation, where the dates come before the customer, and the
    // layout does not change it. Each widget is therefore chained to the one before it, in the
    // order shown on screen.
    QWidget* anterior = nullptr;
    for (QWidget* w : Ordem == TOrdem::ClienteAntes
                          ? QList<QWidget*>{cbCliente, cbTipoData, edInicio, edFim, btProcura}
                          : QList<QWidget*>{cbTipoData, edInicio, edFim, cbCliente, btProcura}) {
        if (anterior) {
            setTabOrder(anterior, w);
        }
        anterior = w;
    }
}

// Replaces the whole list and leaves the blank entry chosen, so an earlier choice is lost. The
// blank row carries code 0, which Cliente returns for no customer; an empty table leaves just that
// row.
void TPainelPesquisaBoleto::CarregarClientes(platform::db::MemoryTable& Clientes) {
    cbCliente->Limpar();
    cbCliente->AdicionarLinha({}, 0);
    // The loop moves the table's cursor, so the record number is kept here and restored afterwards
    // for others using the same table.
    const int atual = Clientes.RecNo();
    for (bool ha = Clientes.First(); ha && !Clientes.Eof(); ha = Clientes.Next()) {
        QStringList textos;
        for (const char* c :
             {"CLI_IDCLIENTE", "CLI_RAZAOSOCIAL", "CLI_SITUACAO", "CLI_CNPJCPF", "CLI_ENDERECO"}) {
            textos << Clientes.Value(QLatin1String(c)).toString();
        }
        cbCliente->AdicionarLinha(textos, Clientes.Value(QStringLiteral("CLI_IDCLIENTE")).toInt());
    }
    Clientes.MoveTo(atual);
    cbCliente->setCurrentIndex(0);
}

// The code is stored as user data in column 0, whichever column is displayed. Having no current
// row counts the same as the blank entry: both give 0.
int TPainelPesquisaBoleto::Cliente() const {
    const int i = cbCliente->currentIndex();
    return i < 0 ? 0 : cbCliente->model()->index(i, 0).data(Qt::UserRole).toInt();
}

// Tests the code and not the text, so the name is empty whenever no customer is chosen.
QString TPainelPesquisaBoleto::NomeCliente() const {
    return Cliente() > 0 ? cbCliente->currentText() : QString();
}

int TPainelPesquisaBoleto::TipoData() const {
    return cbTipoData->currentIndex();
}

QString TPainelPesquisaBoleto::TextoTipoData() const {
    return cbTipoData->currentText();
}

QWidget* TPainelPesquisaBoleto::PrimeiroCampo() const {
    return FOrdem == TOrdem::ClienteAntes ? static_cast<QWidget*>(cbCliente)
                                          : static_cast<QWidget*>(cbTipoData);
}

// The format is fixed and does not follow the system's locale; an invalid date gives an empty
// string.
QString TPainelPesquisaBoleto::TextoData(const QDate& Data) {
    return Data.toString(QStringLiteral("dd/MM/yyyy"));
}

}  // namespace banking
