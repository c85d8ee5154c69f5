#pragma once

#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "framework/forms/ui/frm_basica_manutencao.h"
#include "platform/base/currency.h"

#include <QColor>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;

namespace platform::db {
class Connection;
}

namespace registrations {

// What the receipt hands to the finance settlement before it is shown.
struct TBaixaRecebimento {
    int Cliente = 0;
    int QtdeRegistros = 0;
    QString Tipo = QStringLiteral("RECEBER");
    int IDNatLancamento = 0;
    QString Registros;  // codes of the chosen titles, separated by ","
    QString Cheques;    // codes of the chosen cheques, separated by ","
    platform::base::Currency ValorPrincipal;
    platform::base::Currency ValorDescontos;
    platform::base::Currency ValorJuros;
    platform::base::Currency ValorTotal;
    QString MenuComprovante = QStringLiteral("btnFinRecebimento");
    bool ImprComprovante = true;
    // Called by the settlement after a confirmed write.
    std::function<void()> AoConfirmar;
};

// The finance screens the receipt embeds: the settlement of the chosen titles and cheques,
// and a title or a cheque opened for correction. Finance registers them.
class IFinanceiroRecebimento {
public:
    virtual ~IFinanceiroRecebimento() = default;
    virtual framework::TfrmBasicaCadastroAba* CriarBaixa(QWidget* Dono,
                                                         const TBaixaRecebimento& Baixa) = 0;
    // The settlement's own confirmation (it calls AoConfirmar after a confirmed write).
    virtual void ConfirmarBaixa(framework::TfrmBasicaCadastroAba* Baixa) = 0;
    virtual framework::TfrmBasicaCadastroAba* AbrirTitulo(QWidget* Dono, std::int64_t Codigo) = 0;
    virtual framework::TfrmBasicaCadastroAba* AbrirCheque(QWidget* Dono, std::int64_t Codigo) = 0;
    // Saves the open title or cheque; true when saved.
    virtual bool SalvarEdicao(framework::TfrmBasicaCadastroAba* Edicao) = 0;
};
void RegistrarFinanceiroRecebimento(std::shared_ptr<IFinanceiroRecebimento> Financeiro);
std::shared_ptr<IFinanceiroRecebimento> FinanceiroRecebimento();

// "Recebimento de Cliente": a customer with open receivables, the titles and cheques to mark
// and the hand-over of the marked ones to the finance settlement.
class TfrmClienteRecebimento : public framework::TfrmBasicaManutencao {
    Q_OBJECT
public:
    explicit TfrmClienteRecebimento(QWidget* parent = nullptr);
    ~TfrmClienteRecebimento() override;

    void CarregarClientes();
    void cbxClienteValueChanged();
    void btnProcuraClienteClick();
    void DBGridSelectionChanged();
    void DBGridDblClick();
    void btSelecionarTudoClick();
    void btConfirmaClick();
    void ConcluirRecebimento();
    void ConfirmarEdicaoTitulo();
    void FecharEdicao();

    // The chosen customer (0: none) and choosing one as the drop-down does.
    int ClienteSelecionado() const;
    void SelecionarCliente(int Codigo);
    QString TitulosSelecionados() const;
    QString ChequesSelecionados() const;
    framework::TfrmBasicaCadastroAba* EdicaoAberta() const { return FEditor; }

    // Where the customer search goes (the search window by default; tests answer it).
    static void DefinirPesquisaCliente(std::function<int(QWidget*)> Pesquisa);
    // The finance calculation that fills calc_VlrJuros, calc_VlrDescontos and calc_VlrTotal of
    // the current receivable row; the program sets it. Without one an open row shows its
    // balance with no interest or discount.
    static void DefinirCalculoRecebiveis(std::function<void(platform::db::MemoryTable&)> Calculo);

    // The text colour of a grid cell (model row and column): red for a row past its due date
    // and for the interest column; invalid for the grid's own colour.
    QColor CorTexto(int Linha, int Coluna) const;

    platform::db::MemoryTable qryClientes;
    QComboBox* cbxCliente = nullptr;
    QToolButton* btnProcuraCliente = nullptr;
    QLabel* lbMarcados = nullptr;
    QLabel* lbValor = nullptr;
    QLabel* lbDescontos = nullptr;
    QLabel* lbJuros = nullptr;
    QLabel* lbTotal = nullptr;
    QPushButton* btSelecionarTudo = nullptr;
    QPushButton* btReceber = nullptr;
    QPushButton* btFechar = nullptr;
    QCheckBox* chkImprimirComprovante = nullptr;
    platform::base::Currency TotalValor;
    platform::base::Currency TotalDescontos;
    platform::base::Currency TotalJuros;
    platform::base::Currency Total;

protected:
    bool FormKeyDown(QKeyEvent& tecla) override;

private:
    void AbrirRecebiveis();
    void CalcularCampos();
    QString CodigosSelecionados(const QString& Tipo) const;
    bool Disponivel(const QString& Tela);

    std::unique_ptr<platform::db::Connection> FConexao;
    QPointer<framework::TfrmBasicaCadastroAba> FEditor;
    bool FEditandoBaixa = false;
};

inline const QString kTelaIndisponivel =
    QStringLiteral("A tela “%1” ainda não está disponível nesta versão.");

}  // namespace registrations
