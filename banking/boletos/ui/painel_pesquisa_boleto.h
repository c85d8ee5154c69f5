#pragma once

#include <QDate>
#include <QString>
#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;

namespace platform::db {
class MemoryTable;
}
namespace platform::ui {
class TComboColunas;
class TEditorData;
}  // namespace platform::ui

namespace banking {

// The search of the open receivables of the bank-slip screens: "Datas :" (the date kind by
// position: "Data de Cadastro", "Data de Emissao", "Data de Vencimento"), the period, "Cliente :"
// (a drop-down of the customers in columns showing the name, a blank first entry for every
// customer) and "Mostrar Dados". The emission puts the customer first, the remittance the dates.
class TPainelPesquisaBoleto : public QWidget {
    Q_OBJECT
public:
    enum class TOrdem { ClienteAntes, DatasAntes };
    explicit TPainelPesquisaBoleto(TOrdem Ordem, QWidget* parent = nullptr);

    QComboBox* cbTipoData = nullptr;
    platform::ui::TEditorData* edInicio = nullptr;
    platform::ui::TEditorData* edFim = nullptr;
    platform::ui::TComboColunas* cbCliente = nullptr;
    QPushButton* btProcura = nullptr;

    // The customers (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_SITUACAO, CLI_CNPJCPF, CLI_ENDERECO)
    // of the table, in its order.
    void CarregarClientes(platform::db::MemoryTable& Clientes);
    // The chosen customer's code, 0 for none; its name as shown.
    int Cliente() const;
    QString NomeCliente() const;
    int TipoData() const;
    QString TextoTipoData() const;
    // The editors' first widget in the keyboard order.
    QWidget* PrimeiroCampo() const;

    static QString TextoData(const QDate& Data);

private:
    TOrdem FOrdem;
};

}  // namespace banking
