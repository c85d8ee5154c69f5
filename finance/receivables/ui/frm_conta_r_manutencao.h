#pragma once

#include "finance/receivables/core/titulo_receber.h"
#include "finance/receivables/store/lista_titulos_receber.h"
#include "finance/receivables/store/titulos_receber.h"
#include "finance/receivables/ui/frm_conta_r_cadastro_aba.h"
#include "finance/receivables/ui/frm_titulos_manutencao.h"
#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "platform/db/memory_table.h"

#include <QColor>
#include <QPointer>
#include <QVariantMap>
#include <QVector>
#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QToolButton;

namespace platform::ui {
class TEditorData;
class TGradeDados;
}  // namespace platform::ui
namespace registrations {
class TLookupCodigo;
}

namespace finance {

inline const QString kMenuContasReceber = QStringLiteral("btnFinReceber");

// What the receivables window reaches above itself: the bank slips (single slip for a title
// and its updated total, the emission, remittance and return tabs), the carnê and duplicata
// prints of the selected titles and the report of the slips issued. The program registers
// them at start-up; an empty function is a screen this version does not have yet.
struct TServicosContasReceber {
    // The slip of one title for Valor: configures the bank-slip component and adds the slip;
    // Marcar stamps the title and must run after the slip is added and before the preview.
    std::function<void(QWidget* Dono, qint64 Titulo, platform::base::Currency Valor,
                       const std::function<void()>& Marcar)>
        EmitirBoletoIndividual;
    // The embedded bank-slip tabs: emission by selection, remittance, return file.
    std::function<framework::TfrmBasicaCadastroAba*(QWidget* Dono)> EmissaoBoletos;
    std::function<framework::TfrmBasicaCadastroAba*(QWidget* Dono)> RemessaBoletos;
    std::function<framework::TfrmBasicaCadastroAba*(QWidget* Dono)> RetornoBoletos;
    // Carnê (Duplicata false) or duplicata of the titles, in the order given.
    std::function<void(const QVector<qint64>& Titulos, bool Duplicata)> ImprimirCarneDuplicata;
    std::function<void(QWidget* Dono)> RelacaoBoletosEmitidos;
};
void RegistrarServicosContasReceber(TServicosContasReceber Servicos);
const TServicosContasReceber& ServicosContasReceber();

// "Manutenção de Contas a Receber": the working list of receivable titles over a filter
// (situation, a date type with its period, customer, nature, document type and number, every
// value a parameter), the current customer's phones below it, the title's editor, its
// cancellation and settlement, and the bank slips and prints of the selected titles.
class TfrmContaRManutencao : public TfrmTitulosManutencao {
    Q_OBJECT
public:
    explicit TfrmContaRManutencao(QWidget* parent = nullptr);
    ~TfrmContaRManutencao() override;

    static TfrmContaRManutencao* AbrirPeloMenu(QWidget* Dono);
    // Opens the list with the given rights (none: read-only, as the dashboard opens it) and,
    // when Titulo is above 0, on that title (every title when the default period does not
    // hold it): the dashboard and the service orders open it so.
    static TfrmContaRManutencao* AbrirNoTitulo(QWidget* Dono,
                                               framework::TPermissoesCadastroSimples Permissoes,
                                               bool PodeExportar, qint64 Titulo);

    void NovoClick() override;
    void EditarClick() override;
    // Cancels the focused open title.
    void ExcluirClick() override;
    bool PodeFechar() const override;
    // The commands of the focused title and its customer's phones.
    void AtualizarAcoes() override;
    void cad_BaixarClick();
    void cad_EmitirBoletoIndividualClick();
    void cad_EmitirBoletoSelecaoClick();
    void cad_GerarRemessaClick();
    void cad_ProcessarRetornoClick();
    void cad_RelacaoBoletosEmitidosClick();
    void btnImprimirDuplicataClick();
    void btnImprimirCarneClick();
    void btnProcuraClienteClick();

    // The codes of the selected rows in the order they were selected.
    QVector<qint64> CodigosSelecionados() const;
    const TFiltroTitulosReceber& FiltroAplicado() const { return FFiltro; }
    // Text colour of a row: settled, cancelled, overdue (due before today) or the grid's own.
    QColor CorLinha(int Posicao) const;
    TfrmContaRCadastroAba* CadastroTitulo() const { return FCadastro.data(); }
    int ClienteTelefone() const { return FClienteTelefone; }
    // A bank's short name as the grid shows it (its code when it is not registered).
    QString ApelidoBanco(int Banco) const;

    QAction* cad_Baixar = nullptr;
    QAction* cad_EmitirBoleto = nullptr;
    QAction* cad_EmitirBoletoIndividual = nullptr;
    QAction* cad_EmitirBoletoSelecao = nullptr;
    QAction* cad_RelacaoBoletosEmitidos = nullptr;
    QAction* cad_GerarRemessa = nullptr;
    QAction* cad_ProcessarRetorno = nullptr;
    QAction* btnImprimirDuplicata = nullptr;
    QAction* btnImprimirCarne = nullptr;
    QLabel* lbFiltroAplicado = nullptr;
    registrations::TLookupCodigo* cbCliente = nullptr;
    QToolButton* btnProcuraCliente = nullptr;
    platform::ui::TGradeDados* gridTelefones = nullptr;

    platform::db::MemoryTable Clientes;
    platform::db::MemoryTable Naturezas;
    platform::db::MemoryTable Documentos;
    platform::db::MemoryTable Bancos;
    platform::db::MemoryTable Telefones;

    // How the repository is made (CriarRepositorioTitulosReceber by default; tests replace
    // it to cut the commit); how the customer search runs (the customer search by default).
    static void DefinirRepositorio(
        std::function<std::shared_ptr<framework::IRepositorioGravacaoCadastro<TTituloReceber>>()>
            Criar);
    static void DefinirPesquisaCliente(std::function<int()> Pesquisa);

protected:
    void PrepararAbertura(framework::TPermissoesCadastroSimples Permissoes) override;
    // The customers, natures, document types and banks; the phones read again.
    void CarregarListas() override;
    void AplicarPeriodoPadrao(const QDate& Inicio, const QDate& Fim) override;
    bool LerLote(platform::db::MemoryTable& Lote, const QString& Condicao,
                 const QVariantMap& Parametros, int Limite, qint64& Marco) override;
    void AplicarFiltroTodos() override;

private:
    void ExibirPeriodoAplicado() override;
    void AplicarPeriodo() override;
    TFiltroTitulosReceber LerFiltroPainel() const;
    void AplicarFiltro(const TFiltroTitulosReceber& Filtro);
    void AbrirCadastroTitulo(framework::TAcaoCadastroSimples Acao);
    void SalvarCadastroTitulo();
    void FecharCadastroTitulo();
    void FecharCadastroPendente();
    void EncerrarCadastroTitulo();
    void ConcluirBaixa(QObject* Aba);
    bool Ocupada() const;
    void AtualizarTelefones();
    void Indisponivel(const QString& Tela) const;

    std::unique_ptr<TGravacaoTituloReceber> FFluxo;
    framework::TPermissoesCadastroSimples FPermissoes;
    TTituloReceber FOriginal;
    QPointer<TfrmContaRCadastroAba> FCadastro;
    bool FConsultar = false;
    TFiltroTitulosReceber FFiltro;
    int FClienteTelefone = -1;
};

}  // namespace finance
