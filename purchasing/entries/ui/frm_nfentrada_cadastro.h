#pragma once

#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "platform/db/memory_table.h"
#include "purchasing/entries/core/gravacao_nfentrada.h"
#include "purchasing/entries/store/rascunho_nfentrada.h"

#include <QDate>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class QToolButton;

namespace purchasing {

class TfrmNFEntradaItemCadastro;

inline const QString kTituloNotaFiscalEntrada = QStringLiteral("Nota Fiscal de Entrada");

// "Lançamento de Nota Fiscal": one purchase entry on a draft. The header's controls follow the
// document model, the access key fills supplier, model, number and series, the goods are
// edited in the item editor shown in the window's place, the totals carry the ICMS base with
// its shares of freight, insurance and expenses, and the duplicates have a generator. Saving
// checks the draft, the key against the supplier and the duplicates, then stores the entry
// through the writer once; after a save whose outcome is unknown "Salvar" stays disabled.
class TfrmNFEntradaCadastro : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    // Nota 0: a new entry with the defaults of a new header.
    TfrmNFEntradaCadastro(QWidget* AOwner, int Nota, const QString& Usuario,
                          const QString& Definicao = framework::kDefinicaoConexao);
    ~TfrmNFEntradaCadastro() override;

    // The save: 0 while an item editor is open or when a question stopped it; the entry's
    // number when stored. Refusals and database errors are raised; an unknown outcome
    // disables "Salvar" and is raised too.
    int Gravar();
    // Runs when the entry was stored (the list closes the tab); by default the tab closes.
    void DefinirAoGravar(std::function<void(int Nota)> AoGravar) {
        FAoGravar = std::move(AoGravar);
    }

    void AplicarRegrasModelo();
    void CalcularNotaFiscal();
    void AdicionarItemClick();
    void EditarItemClick();
    void ExcluirItemClick();
    void GerarDuplicatasClick();
    void LimparDuplicatasClick();
    void RemoverDuplicataClick();
    void BuscarConhecimentoClick();
    void CalculoICMSClick();
    void AtualizarAoAtivarAba() override;
    framework::TfrmBasicaCadastroAba* EditorAtivo() override;

    TfrmNFEntradaItemCadastro* EditorDetalhe() const { return FEditorDetalhe; }
    TRascunhoNFEntradaFireDAC& Rascunho() { return *FRascunho; }
    const TGravacaoNFEntrada& Gravacao() const { return *FGravacao; }

    // The day the duplicates count from, the entry search and the ICMS-base window (tests
    // replace them).
    static void DefinirHoje(std::function<QDate()> Hoje);
    static void DefinirBuscaConhecimento(std::function<bool(QWidget*, int&)> Buscar);
    static void DefinirEdicaoICMS(std::function<bool(QWidget*, platform::db::CachedTable&)> Editar);
    // The writer of the entry (the draft's writer by default).
    using TCriarRepositorio = std::function<std::unique_ptr<IRepositorioGravacaoNFEntrada>(
        const TRascunhoNFEntradaFireDAC& Original, const TRascunhoNFEntradaFireDAC& Atual,
        const QString& Definicao)>;
    static void DefinirCriacaoRepositorio(TCriarRepositorio Criar);

    QTabWidget* pgPaginas = nullptr;
    QWidget* tbsNota = nullptr;
    QWidget* tbsMercadorias = nullptr;
    QWidget* tbsDuplicatas = nullptr;
    QLineEdit* edEmissao = nullptr;
    QComboBox* cbFornecedor = nullptr;
    QComboBox* cbModelo = nullptr;
    QLineEdit* edSerie = nullptr;
    QLineEdit* edSubserie = nullptr;
    QLineEdit* edNumero = nullptr;
    QLineEdit* edEntrada = nullptr;
    QLineEdit* edNumeroFim = nullptr;
    QLineEdit* edConhecimento = nullptr;
    QToolButton* btBuscarConhecimento = nullptr;
    QComboBox* cbNatureza = nullptr;
    QLineEdit* edChave = nullptr;
    QLineEdit* edProtocolo = nullptr;
    QGroupBox* rgFrete = nullptr;
    QRadioButton* rbFretePago = nullptr;
    QRadioButton* rbFretePagar = nullptr;
    QGroupBox* rgEmitente = nullptr;
    QRadioButton* rbProprio = nullptr;
    QRadioButton* rbTerceiros = nullptr;
    QCheckBox* chkCancelado = nullptr;
    QCheckBox* chkAPrazo = nullptr;
    QLineEdit* edFrete = nullptr;
    QLineEdit* edSeguro = nullptr;
    QLineEdit* edDespesas = nullptr;
    QLineEdit* edDesconto = nullptr;
    QLineEdit* edBaseICMSST = nullptr;
    QLineEdit* edICMSST = nullptr;
    QLineEdit* edBaseICMS = nullptr;
    QLineEdit* edICMS = nullptr;
    QLineEdit* edIPI = nullptr;
    QLineEdit* edProdutos = nullptr;
    QLineEdit* edTotalNota = nullptr;
    QLabel* lbFCPST = nullptr;
    QPushButton* btCalculoICMS = nullptr;
    QTableWidget* grdItens = nullptr;
    QLabel* lbContadorItens = nullptr;
    QCheckBox* chkBeneficio = nullptr;
    QPushButton* btAdicionarItem = nullptr;
    QPushButton* btEditarItem = nullptr;
    QPushButton* btExcluirItem = nullptr;
    QTableWidget* grdDuplicatas = nullptr;
    QLineEdit* edParcelas = nullptr;
    QLineEdit* edIntervalo = nullptr;
    QCheckBox* chkPrimeiraAVista = nullptr;
    QLabel* lbTotalNotaDuplicatas = nullptr;
    QLabel* lbTotalDuplicatas = nullptr;
    QPushButton* btGerarDuplicatas = nullptr;
    QPushButton* btLimparDuplicatas = nullptr;
    QPushButton* btRemoverDuplicata = nullptr;

    platform::db::MemoryTable ListaTipoDocumento, ListaFornecedor, ListaNatureza;

protected:
    bool FormKeyDown(QKeyEvent& tecla) override;

private:
    void MontarTela();
    QLineEdit* Valor(QWidget* Pai, const QString& Coluna, bool Recalcula);
    void CarregarListas();
    void CarregarTiposDocumento();
    void ExibirCabecalho();
    void ExibirItens();
    void ExibirDuplicatas();
    void ExibirTotais();
    void AplicarRegrasEmitente();
    void AplicarRegrasCancelado();
    void DefinirCabecalho(const QString& Coluna, const QVariant& Valor);
    QVariant ValorCabecalho(const QString& Coluna) const;
    QString TextoCabecalho(const QString& Coluna) const;
    platform::base::Currency DinheiroCabecalho(const QString& Coluna) const;
    void ModeloAlterado();
    void ChaveEditada();
    void ProtocoloEditado();
    void AbrirEditorItem(bool Novo);
    void FecharEditorItem();
    bool ValidarAntesDeGravar();
    void Salvar();

    std::unique_ptr<TRascunhoNFEntradaFireDAC> FOriginal;
    std::unique_ptr<TRascunhoNFEntradaFireDAC> FRascunho;
    std::unique_ptr<IRepositorioGravacaoNFEntrada> FRepositorio;
    std::unique_ptr<TGravacaoNFEntrada> FGravacao;
    QString FUsuario;
    QString FDefinicao;
    bool FCarregando = false;
    bool FCalculando = false;
    TfrmNFEntradaItemCadastro* FEditorDetalhe = nullptr;
    QWidget* FFocoAntesDoDetalhe = nullptr;
    QWidget* FDetalhe = nullptr;
    std::function<void(int)> FAoGravar;
    struct TCampoCabecalho {
        QLineEdit* Editor;
        QString Coluna;
    };
    QVector<TCampoCabecalho> FCampos;
};

}  // namespace purchasing
