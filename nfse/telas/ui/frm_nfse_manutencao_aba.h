#pragma once

#include "framework/forms/ui/frm_basica_manutencao.h"
#include "framework/startup/store/dtm_conn.h"
#include "nfse/editor/ui/frm_nfse_cadastro_aba.h"
#include "nfse/telas/core/regras_lista_nfse.h"

#include <QDate>
#include <QPointer>
#include <functional>
#include <memory>

class QAction;

namespace framework {
class TfraFiltroClientePeriodo;
}
namespace registrations {
class TLookupCodigo;
}

namespace nfse {

class IEmissaoListaNFSe;
class TManutencaoRPSFireDAC;
struct TResultadoGravacaoRPS;
struct TStatusComponenteNFSe;
class TSessaoRPSFireDAC;

// "Manutenção de Nota Fiscal de Serviço": the RPS of a registration period, a customer or an
// NFS-e number, coloured by state, and every fiscal action on the selected RPS, one at a time
// in the whole program: send, recover, cancel, view, e-mail and the service status; besides
// copy, delete, the saved XML and the closing report. Each right is checked again where its
// command runs.
class TfrmNFSeManutencaoAba : public framework::TfrmBasicaManutencao {
    Q_OBJECT
public:
    explicit TfrmNFSeManutencaoAba(QWidget* parent = nullptr,
                                   const QString& Definicao = framework::kDefinicaoConexao);
    ~TfrmNFSeManutencaoAba() override;

    // The menu's opening: the session user's code.
    void Abrir(framework::TPermissoesCadastroSimples Permissoes, bool PodeExportar) override;
    void AbrirParaUsuario(framework::TPermissoesCadastroSimples Permissoes, bool PodeExportar,
                          int Usuario);

    // What the tab asks of the program; tests replace them.
    struct TServicos {
        // The emission side of the fiscal actions (by default the session's emission data
        // module).
        std::function<IEmissaoListaNFSe*()> Emissao;
        // The customer search: the chosen code, 0 when cancelled.
        std::function<int()> ProcurarCliente;
        // The save dialog of "Salvar XML": the file chosen, empty when cancelled.
        std::function<QString(const QString& Proposto)> SalvarArquivoXML;
        // The closing report "Fechamento" (by default its report tab under the NFS-e menu
        // item's right).
        std::function<void(QWidget* Owner, const QString& Menu)> AbrirFechamento;
    };
    static void DefinirServicos(TServicos Servicos);
    static TServicos& Servicos();

    // The filter panel and its customer box, as the panel made it.
    framework::TfraFiltroClientePeriodo* fraFiltro = nullptr;
    registrations::TLookupCodigo* cbxCliente = nullptr;

    // Commands.
    QAction* cad_Clonar = nullptr;
    QAction* btnEnviarNFSe = nullptr;
    QAction* btnRecuperarAutorizacao = nullptr;
    QAction* btnCancelarNFSe = nullptr;
    QAction* btnVisualizarNFSe = nullptr;
    QAction* btnSalvarXML = nullptr;
    QAction* btnEnviarEmail = nullptr;
    QAction* btnFechamento = nullptr;
    QAction* btnVerificarStatus = nullptr;

    bool ConsultarFiltros(int Cliente, const QDate& Inicio, const QDate& Fim);
    void AtualizarAcoes();
    TEstadoListaNFSe EstadoAtual() const;

    int NumeroAplicado() const { return FNumeroAplicado; }
    int ClienteAplicado() const { return FClienteAplicado; }
    QDate InicioAplicado() const { return FInicioAplicado; }
    QDate FimAplicado() const { return FFimAplicado; }
    bool AcaoFiscalEmCurso() const { return FAcaoFiscalEmCurso; }
    bool AlteracaoIndeterminada() const { return FAlteracaoIndeterminada; }

    // The commands, as their buttons run them.
    void EnviarClick();
    void RecuperarClick();
    void CancelarClick();
    void VisualizarClick();
    void EnviarEmailClick();
    void VerificarStatusClick();
    void SalvarXMLClick();
    void FechamentoClick();
    void ExcluirClick();
    void ClonarClick();

    // "Buscar": the search applied with the filters of the list now shown.
    void ReaplicarBuscaPublica() { ReaplicarBusca(); }
    // The list read again with the filters now shown, the row of Codigo made current.
    void RecarregarComFiltrosAplicadosPublico(int Codigo = 0) {
        RecarregarComFiltrosAplicados(Codigo);
    }

    // The hooks the base's controller calls: "Novo" edits a new RPS, "Editar" (and the double
    // click) the selected one.
    void NovoClick();
    void EditarClick();
    // The embedded edit tab, null when none is open.
    TfrmNFSeCadastroAba* Editor() const { return FEditor; }
    void AtualizarClick();

    bool PodeFechar() const override;
    QString OrientacaoFechamento() const override;

protected:
    void ReaplicarBusca() override;
    void ExibirPeriodoAplicado() override;
    void AlternarFiltrosClick() override;
    void LimparFiltrosClick() override;
    void AplicarFiltrosClick() override;

private:
    void ConstruirGrade();
    void ConstruirFiltros();
    void ConstruirComandos();
    void CarregarClientes();
    void RecarregarLista(int Codigo, int Numero, int Cliente, const QDate& Inicio,
                         const QDate& Fim);
    void RecarregarComFiltrosAplicados(int Codigo);
    void AtualizarLinha(int Codigo);
    void ConferirSelecao(int Codigo, bool Emitida);
    void AbrirEdicao(int Codigo);
    void EncerrarEdicao();
    void SalvarEdicao();
    void ExecutarAcaoFiscal(const std::function<void(IEmissaoListaNFSe&)>& Acao);
    bool Permitido(TComandoNFSe Comando) const;
    void Visualizar(IEmissaoListaNFSe& Emissao, int Codigo, bool Cancelada);
    // Whether a delete or copy was confirmed (its notice shown after Confirmacao); otherwise
    // the refusal is shown.
    bool GravacaoConfirmada(const TResultadoGravacaoRPS& r, const QString& Confirmacao);
    void MudancaDeEstado(const TStatusComponenteNFSe& Estado);

    QVariant Valor(const char* Campo) const;
    int CodigoSelecionado() const;

    QString FDefinicao;
    QPointer<TfrmNFSeCadastroAba> FEditor;
    int FUsuarioCodigo = 0;
    std::unique_ptr<TManutencaoRPSFireDAC> FPersistencia;
    std::unique_ptr<TSessaoRPSFireDAC> FSessaoLeitura;
    bool FAcaoFiscalEmCurso = false;
    bool FAlteracaoIndeterminada = false;
    bool FDestruindo = false;
    int FNumeroAplicado = 0;
    int FClienteAplicado = 0;
    QDate FInicioAplicado;
    QDate FFimAplicado;
};

inline const QString kMenuNFSe = QStringLiteral("dxBarLargeButton5");

}  // namespace nfse
