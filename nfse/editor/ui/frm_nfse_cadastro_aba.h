#pragma once
// "Nota Fiscal de Serviço - NFS-e": the edit tab of one RPS over its editing session. Every
// editor writes into the session's master row or child lists as the user types; the totals,
// the own PIS/COFINS debits, the recipient's city, a chosen service's price and the live
// IBS/CBS preview follow; pages show by the service code and the data; the save reports the
// three outcomes of a write.

#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "nfse/editor/store/sessao_rps.h"
#include "platform/db/memory_table.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTableWidget;
class QTabWidget;

namespace registrations {
class TfraSeletorCliente;
}

namespace nfse {

namespace textos_cadastro_rps {
inline const QString kTitulo = QString::fromUtf8("Nota Fiscal de Serviço - NFS-e");
inline const QString kFalhaClientes =
    QString::fromUtf8("Não foi possível atualizar a lista de clientes. ");
inline const QString kConfirmaExclusaoServico =
    QString::fromUtf8("Confirma exclusão do registro selecionado ?");
inline const QString kTituloExclusaoServico = QString::fromUtf8("Confirmação!");
inline const QString kExcluirDocumento =
    QString::fromUtf8("Excluir o documento de ajuste selecionado?");
inline const QString kExcluirUnidade =
    QString::fromUtf8("Excluir a unidade imobiliaria selecionada?");
inline const QString kExcluirAjuste =
    QString::fromUtf8("Excluir o ajuste imobiliario selecionado?");
inline const QString kTituloNFSe = QStringLiteral("NFS-e");
// Page captions, in the tab's order.
inline const QString kPgNota = QStringLiteral("&1 Nota e partes");
inline const QString kPgServicos = QString::fromUtf8("&2 Serviços");
inline const QString kPgEvento = QStringLiteral("Evento");
inline const QString kPgValores = QStringLiteral("&3 Valores e tributos");
inline const QString kPgTomadorExterior = QStringLiteral("Tomador no exterior");
inline const QString kPgComercioExterior = QString::fromUtf8("Comércio exterior");
inline const QString kPgCondominio = QString::fromUtf8("Condomínio");
inline const QString kPgImoveis = QString::fromUtf8("Imóveis");
inline const QString kPgDocumentos = QStringLiteral("Documentos de ajuste");
inline const QString kPgReforma = QString::fromUtf8("&4 Reforma tributária");
inline const QString kPgRevisao = QString::fromUtf8("&5 Revisão");
}  // namespace textos_cadastro_rps

class TfrmNFSeCadastroAba : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    explicit TfrmNFSeCadastroAba(QWidget* parent = nullptr);
    ~TfrmNFSeCadastroAba() override;

    // Fills the tab from the session it takes (Codigo 0: a new RPS); an authorised RPS or one
    // without permission opens read-only.
    void Abrir(int Codigo, int Usuario, std::unique_ptr<TSessaoRPSFireDAC> Sessao, bool Permitida);
    // The save of the list tab's Save button; afterwards ResultadoOK() and Retorno().
    void Salvar();
    void AtualizarAoAtivarAba() override;
    QString IndicadorDestinatarioRTC() const;

    TSessaoRPSFireDAC& Sessao() const { return *FSessao; }
    bool ResultadoOK() const { return FResultadoOK; }
    int CodigoRetorno() const { return FRetorno; }
    bool Permitida() const { return FPermitida; }
    bool Indeterminada() const { return FIndeterminada; }
    bool ExibirDetalhesAjuste() const { return FExibirDetalhesAjuste; }
    // The line of the service grid being typed (-1: none).
    int LinhaEmDigitacao() const { return FLinhaServico; }

    // The editor bound to a master column (null when none) and its caption label.
    QWidget* Editor(const QString& Coluna) const;
    // A master column set as the user would (the editor shows it and its handlers run).
    void Digitar(const QString& Coluna, const QVariant& Valor);
    // A cell of a child grid set as the user would (Linha: the list's row).
    void DigitarCelula(TConjuntoRPS Conjunto, int Linha, const QString& Coluna,
                       const QVariant& Valor);
    QTableWidget* Grade(TConjuntoRPS Conjunto) const;
    // Whether a page is shown, by its caption.
    bool PaginaVisivel(const QString& Titulo) const;
    QWidget* Pagina(const QString& Titulo) const;
    void MostrarPagina(const QString& Titulo);
    // Whether a column of a grid is shown, by its caption.
    bool ColunaVisivel(TConjuntoRPS Conjunto, const QString& Titulo) const;

    // The commands.
    void IncluirServicoClick();
    void RemoverServicoClick();
    void DocumentosAjusteClick();
    void IncluirDocumentoClick();
    void ExcluirDocumentoClick();
    void DetalhesDocumentoClick();
    void IncluirUnidadeClick();
    void ExcluirUnidadeClick();
    void IncluirAjusteClick();
    void ExcluirAjusteClick();
    void IncluirLinhaCondominio(TConjuntoRPS Conjunto);
    void ExcluirLinhaCondominio(TConjuntoRPS Conjunto);
    void ReutilizarTomadorClick(int RPSAnterior);

    QTabWidget* pgRPS = nullptr;
    registrations::TfraSeletorCliente* fraCliente = nullptr;
    // The one-row table of the chosen customer the selector writes into (it binds memory
    // tables); each choice is copied into the session's master.
    platform::db::MemoryTable DadosCliente;
    QCheckBox* chkTomadorDestinatario = nullptr;
    QCheckBox* chkExportacao = nullptr;
    QGroupBox* grpDestinatario = nullptr;
    QPushButton* btIncluirServico = nullptr;
    QPushButton* btRemoverServico = nullptr;
    QLabel* lbTotalServicos = nullptr;
    QPushButton* btDocumentosAjuste = nullptr;
    QButtonGroup* rgRetencao = nullptr;
    QLabel* lbPreviaRTC = nullptr;
    QComboBox* cbReutilizarTomador = nullptr;
    QPushButton* btIncluirDocumento = nullptr;
    QPushButton* btExcluirDocumento = nullptr;
    QPushButton* btDetalhesDocumento = nullptr;
    QPushButton* btIncluirUnidade = nullptr;
    QPushButton* btExcluirUnidade = nullptr;
    QPushButton* btIncluirAjuste = nullptr;
    QPushButton* btExcluirAjuste = nullptr;
    // The real-estate-only controls of "Imóveis" (fields, their labels, the adjustments).
    QVector<QWidget*> ControlesImobiliarios;

    enum class TTipoCampo : std::uint8_t {
        Texto,
        Data,
        Moeda,
        Percentual4,
        Inteiro,
        Catalogo,
        Lista,
        Memo
    };
    struct TColunaGrade {
        TColunaGrade(QString ACampo, QString ATitulo, TTipoCampo ATipo = TTipoCampo::Texto,
                     bool ASomenteLeitura = false,
                     TCatalogoRPS ACatalogo = TCatalogoRPS::crServicos, QString AExibicao = {})
            : Campo(std::move(ACampo)),
              Titulo(std::move(ATitulo)),
              Tipo(ATipo),
              SomenteLeitura(ASomenteLeitura),
              Catalogo(ACatalogo),
              Exibicao(std::move(AExibicao)) {}
        TColunaGrade() = default;
        QString Campo;
        QString Titulo;
        TTipoCampo Tipo = TTipoCampo::Texto;
        bool SomenteLeitura = false;
        TCatalogoRPS Catalogo = TCatalogoRPS::crServicos;
        QString Exibicao;                        // the catalogue's shown column
        QVector<QPair<QString, QString>> Itens;  // a fixed list: value, text
    };
    // A row of a page's field table: the editor's kind, its column and caption and, by kind,
    // its catalogue (key and shown column) or its fixed list.
    struct TCampoTela {
        TTipoCampo Tipo = TTipoCampo::Texto;
        const char* Coluna = "";
        const char* Rotulo = "";
        bool SomenteLeitura = false;
        TCatalogoRPS Catalogo = TCatalogoRPS::crServicos;
        const char* Chave = "";
        const char* Exibicao = "";
        QVector<QPair<QString, QString>> Itens;
        const char* Dica = "";
    };
    // A button of a row of buttons: where it is kept (may be null), its name, caption and
    // "tip|status" hint, its command and whether the command's refusal is shown as a warning.
    struct TBotaoTela {
        QPushButton** Destino = nullptr;
        QString Nome;
        QString Texto;
        QString Dica;
        std::function<void()> Comando;
        bool Protegido = true;
    };

private:
    struct TVinculo {
        QString Coluna;
        TTipoCampo Tipo = TTipoCampo::Texto;
        QWidget* Editor = nullptr;
        QLabel* Rotulo = nullptr;
        bool SomenteLeitura = false;
        TCatalogoRPS Catalogo = TCatalogoRPS::crServicos;
        QString Chave, Exibicao;
        QVector<QPair<QString, QString>> Itens;
    };
    struct TGrade {
        TConjuntoRPS Conjunto;
        QTableWidget* Tabela = nullptr;
        QVector<TColunaGrade> Colunas;
    };

    void Construir();
    void ConstruirNota(QWidget* c);
    void ConstruirServicos(QWidget* c);
    void ConstruirValores(QWidget* c);
    void ConstruirTomadorExterior(QWidget* c);
    void ConstruirCondominio(QWidget* c);
    void ConstruirImoveis(QWidget* c);
    void ConstruirDocumentos(QWidget* c);
    QWidget* NovaPagina(const QString& Titulo);
    // The fields of a table, in its order, each under its caption.
    void Campos(QWidget* Pai, const QVector<TCampoTela>& Linhas);
    QWidget* NovoCampo(QWidget* Pai, const TCampoTela& Linha);
    // The buttons of a table, in its order, on a row.
    void Botoes(QWidget* Pai, QHBoxLayout* Linha, const QVector<TBotaoTela>& Linhas);
    QWidget* BarraBotoes(QWidget* Pai, const QVector<TBotaoTela>& Linhas);
    QTableWidget* NovaGrade(QWidget* Pai, TConjuntoRPS Conjunto, QVector<TColunaGrade> Colunas);
    // The write of an editor after the user's change (none while the tab shows or loads).
    std::function<void()> GravacaoDoEditor(int Indice);
    // A master column set by a control of its own (check box, choice, customer).
    void GravarMestre(const QString& Coluna, const QVariant& Valor);
    void ConfigurarCliente();

    void ExibirMestre();
    void ExibirEditor(const TVinculo& v);
    void ExibirGrade(TConjuntoRPS Conjunto);
    void ExibirGrades();
    void ExibirCliente();
    void GravarEditor(const TVinculo& v);
    void GravarCelula(TGrade& g, int Linha, int Coluna);
    void CampoAlterado(const QString& Coluna);
    void LinhaServicoAlterada(int Linha, const QString& Coluna);
    void ConcluirLinhaServico(int Linha);

    void AplicarVisibilidadeServico();
    void AplicarVisibilidadePaginas();
    void AplicarColunasDocumentos();
    void AplicarDebitosProprios();
    void CalcularTotais();
    void AtualizarPreviaRTC();
    void AtualizarRemoverServico();
    void AtualizarEstadoDestinatario();
    void PaginaTrocada(int Indice);
    void ConcluirEdicoes();
    bool Editavel() const { return FPermitida && !FIndeterminada; }
    int LinhaAtual(TConjuntoRPS Conjunto) const;
    // A new line of a child list shown and made current at Coluna; its row.
    int NovaLinhaNaGrade(TConjuntoRPS Conjunto, int Coluna, int Vinculo = 0);
    void EditarCelula(TConjuntoRPS Conjunto, int Linha, int Coluna);
    // The current line of a child list deleted once confirmed (no question: no confirmation);
    // its row, -1 when none went.
    int ExcluirLinhaAtual(TConjuntoRPS Conjunto, const QString& Titulo, const QString& Pergunta);
    void PaginaVisivelDefinir(QWidget* Pagina, bool Visivel);

    std::unique_ptr<TSessaoRPSFireDAC> FSessao;
    QVector<TVinculo> FVinculos;
    QHash<int, TGrade> FGrades;
    QHash<QString, QWidget*> FPaginas;
    QVector<QWidget*> FOrdemPaginas;
    QVector<QString> FTitulosPaginas;
    QWidget* FPaginaAnterior = nullptr;

    bool FAtualizandoValoresFederais = false;
    bool FAtualizandoPreviaRTC = false;
    bool FAtualizandoServico = false;
    QString FCstFederal;
    bool FCarregando = false;
    bool FCalculando = false;
    bool FIndeterminada = false;
    bool FPermitida = false;
    int FRetorno = 0;
    bool FExibirDocumentosAjuste = false;
    bool FExibirDetalhesAjuste = false;
    bool FExibindo = false;
    bool FResultadoOK = false;
    int FLinhaServico = -1;
};

}  // namespace nfse
