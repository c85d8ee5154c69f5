#pragma once

#include "framework/forms/ui/frm_basica_manutencao.h"
#include "framework/startup/store/dtm_conn.h"
#include "transport/mdfe/telas/core/regras_lista_mdfe.h"
#include "transport/mdfe/telas/store/lista_mdfe.h"
#include "transport/shared/telas/ui/servicos_janela_transporte.h"

#include <QDate>
#include <QDateTime>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QTimer;
class QToolBar;

namespace transport {

class TdMDFe;

// What the MDF-e list asks of the program; tests replace them.
struct TServicosListaMDFe {
    // The folder dialogs of "Gerar PDF" and "Salvar XML" (the caption given): the folder,
    // empty when cancelled.
    std::function<QString(const QString& Titulo)> EscolherPasta;
    // Now, for the cancellation deadline (the clock by default).
    std::function<QDateTime()> Agora;
    // The pause between a cancellation and its automatic situation query.
    int EsperaConsultaMs = 5000;
};

// "Manifesto de Documentos Eletrônico MDF-e": the company's manifests of an emission period or
// by number, coloured by situation, and every operation on the current one: copy, delete,
// linked documents, units and insurance, send for authorisation with the DAMDFE preview,
// situation query with its re-send offer, close, cancel, preview, print, PDF and the authorised
// XML files. Each right is checked again where its command runs.
class TfrmMDFeManutencao : public framework::TfrmBasicaManutencao,
                           public TServicosDaJanela<TServicosListaMDFe> {
    Q_OBJECT
public:
    explicit TfrmMDFeManutencao(QWidget* parent = nullptr,
                                const QString& Definicao = framework::kDefinicaoConexao);
    ~TfrmMDFeManutencao() override;

    void Abrir(framework::TPermissoesCadastroSimples Permissoes, bool PodeExportar) override;

    // What the tab asks of the program; tests replace them.
    using TServicos = TServicosListaMDFe;

    QAction* cad_Clonar = nullptr;
    QAction* btnDocumentos = nullptr;
    QAction* btnUnidadesTransporte = nullptr;
    QAction* btnUnidadesCarga = nullptr;
    QAction* btnSeguros = nullptr;
    QAction* btnEnviar = nullptr;
    QAction* btnEncerrar = nullptr;
    QAction* btnCancelar = nullptr;
    QAction* btnVisualizar = nullptr;
    QAction* btnImprimir = nullptr;
    QAction* btnGerarPDF = nullptr;
    QAction* btnSalvarXML = nullptr;
    QAction* btnConsultar = nullptr;
    QToolBar* BarraFiscal = nullptr;
    QLabel* lbLegenda = nullptr;

    // Lists again with the search and period in force, the current manifest kept.
    void Listar();
    void AtualizarAcoes();
    TEstadoListaMDFe EstadoAtual() const;
    int NumeroBuscado() const { return FNumero; }
    QDate InicioAplicado() const { return FInicio; }
    QDate FimAplicado() const { return FFim; }
    // The issuing module of the sends and prints, once used (null before).
    TdMDFe* ModuloFiscal() const { return FSessaoFiscal.get(); }
    // True while the pause before the automatic query runs.
    bool AguardandoConsulta() const { return FAguardandoConsulta; }

    // The commands, as their buttons run them.
    void NovoClick();
    void EditarClick();
    void ExcluirClick();
    void AtualizarClick();
    void ClonarClick();
    void DocumentosClick();
    void UnidadesTransporteClick();
    void UnidadesCargaClick();
    void SegurosClick();
    void EnviarClick();
    void ConsultarClick();
    void CancelarClick();
    void EncerrarClick();
    void VisualizarClick() { Previa(TComandoMDFe::Visualizar, true); }
    void ImprimirClick() { Previa(TComandoMDFe::Imprimir, false); }
    void GerarPDFClick();
    void SalvarXMLClick();

    // The number search (the text, or the first filter value when it is empty) and the period.
    void BuscarNumero(const QString& Texto);
    void AplicarPeriodoMDFe(const QDate& Inicio, const QDate& Fim);

    bool PodeFechar() const override;
    QString OrientacaoFechamento() const override;

protected:
    void LimparFiltrosClick() override;
    void AplicarFiltrosClick() override;
    void AplicarPeriodo() override;

private:
    void ConstruirComandos();
    // Embeds the edit tab of the manifest (0 and 0: a new one).
    void AbrirCadastro(int NumeroMDFe, int SerieMDFe);
    void Carregar(int Numero, const QDate& Inicio, const QDate& Fim, int NumeroAtual,
                  int SerieAtual);
    bool Permitido(TComandoMDFe Comando) const;
    int Selecionados() const;
    TdMDFe& SessaoFiscal();
    // The selected manifest's authorised XML as the module's one document, its DAMDFE marked
    // cancelled or closed by the situation; false when it cannot be read.
    bool CarregarDAMDFe(TdMDFe& dm);
    // The DAMDFE in the preview (Mostrar) or to the printer, when Comando is allowed.
    void Previa(TComandoMDFe Comando, bool Mostrar);
    void AbrirEvento(bool Cancelamento);
    // When Comando is allowed: the folder asked with Titulo, Salvar's text shown after it saved
    // there, or its failure after Falha.
    void SalvarNaPasta(TComandoMDFe Comando, const QString& Titulo, const QString& Falha,
                       const std::function<QString(const QString& Pasta)>& Salvar);
    // The tab Aba of the selected manifest (opened with its number, series, the arguments and
    // the definition) shown below the list with only a way out, which reads the list again.
    template <class Aba, class... Argumentos>
    void AbrirAbaDoManifesto(const Argumentos&... Args);
    // The units tab Aba of the selected manifest, by its issuer's kind, when Comando is allowed.
    template <class Aba>
    void AbrirUnidades(TComandoMDFe Comando);
    QVariant Valor(const char* Campo) const;
    QString Texto(const char* Campo) const;
    int Numero() const { return Valor("ID_MDFE").toInt(); }
    int Serie() const { return Valor("ID_SERIE").toInt(); }
    // The tab below the list closed and the list read again.
    void FecharAba() {
        EncerrarCadastro();
        Listar();
    }

    QString FDefinicao;
    std::unique_ptr<TdMDFe> FSessaoFiscal;
    int FNumero = 0;
    QDate FInicio;
    QDate FFim;
    TDetalhesListaMDFe FDetalhes;
    bool FAguardandoConsulta = false;
    bool FDestruindo = false;
};

inline const QString kMenuMDFe = QStringLiteral("btnMDFe");

}  // namespace transport
