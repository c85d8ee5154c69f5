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
    QWidget* NovaPagina(const QString& Titulo, QWidget*& Corpo);
    QWidget* Campo(QWidget* Pai, const QString& Coluna, const QString& Rotulo, TTipoCampo Tipo,
                   bool SomenteLeitura = false);
    QWidget* CampoCatalogo(QWidget* Pai, const QString& Coluna, const QString& Rotulo,
                           TCatalogoRPS Catalogo, const QString& Chave, const QString& Exibicao);
    QWidget* CampoLista(QWidget* Pai, const QString& Coluna, const QString& Rotulo,
                        const QVector<QPair<QString, QString>>& Itens, bool SomenteLeitura = false);
    QTableWidget* NovaGrade(QWidget* Pai, TConjuntoRPS Conjunto, QVector<TColunaGrade> Colunas);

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
    void ExecutarComando(const std::function<void()>& Comando);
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
