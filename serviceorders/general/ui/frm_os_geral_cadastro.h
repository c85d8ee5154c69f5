#pragma once

#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/memory_table.h"
#include "serviceorders/general/core/rascunho_os_geral.h"
#include "serviceorders/general/store/regras_ficha_os_geral.h"

#include <QDateTime>
#include <cstdint>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace products {
class TfraAcoesProdutoGrade;
}
namespace registrations {
class TfraSeletorCliente;
}

namespace serviceorders {

class TGradeEdicaoOSGeral;
class TfrmOSGeralCadastroObjeto;
class TfrmOSGeralCadastroObjetoEntrega;

// "Cadastro de Ordem de Serviço": the register tab of a general order, embedded by the list
// tab. The order is held in memory tables bound to the tabs' grids; the rules of the rows, the
// installments and the payment check are TRegrasFichaOSGeral's; the order is stored through
// the entry routines. It writes nothing itself.
class TfrmOSGeralCadastro : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    explicit TfrmOSGeralCadastro(QWidget* parent = nullptr,
                                 const QString& Definicao = framework::kDefinicaoConexao);
    ~TfrmOSGeralCadastro() override;

    // A new order (Codigo < 1) or the stored order Codigo.
    void Carregar(int Codigo);
    // Validates and stores the order; Permitido is the insert right for a new order and the
    // edit right otherwise. True when stored, with the number in Codigo.
    bool Salvar(bool Permitido, int& Codigo);
    framework::TfrmBasicaCadastroAba* EditorAtivo() override;
    void AtualizarAoAtivarAba() override;
    bool Bloqueado() const { return FBloqueado; }

    // The clock of "today" and "now", the supervisor's confirmation (respecting the company's
    // setting), the user who confirms a delivery (0: none) and the delivery receipt preview of
    // an order's object: the program's by default; tests replace them.
    static void DefinirRelogio(std::function<QDateTime()> Relogio);
    static void DefinirConfirmacaoSupervisor(std::function<bool()> Confirmar);
    static void DefinirConfirmacaoEntrega(std::function<int(QWidget* Dono)> Confirmar);
    static void DefinirExibicaoRecibo(std::function<void(int Ordem, int Objeto)> Exibir);

    // Actions (bound to the buttons; public for the list tab and the tests).
    void IncluirObjetoClick();
    void EditarObjetoClick();
    void RemoverObjetoClick();
    void EntregarObjetoClick();
    void EmitirReciboClick();
    void GerarDuplicatasClick();
    void LimparDuplicatasClick();
    void RemoverItemClick();
    void RemoverServicoClick();
    void RemoverDeslocamentoClick();
    void ExcluirDuplicataClick();
    void ExcluirCartaoClick();
    void ExcluirChequeClick();
    void IncluirCartaoClick();
    void IncluirChequeClick();
    // The product or service chosen for the current row of the items or services table.
    void ProdutoEscolhido(platform::db::MemoryTable& Tabela, int Codigo);
    void ProdutoDaBusca(TGradeEdicaoOSGeral& Grade, platform::db::MemoryTable& Tabela, int Codigo);
    // The line's total follows what is typed in it.
    void RecalcularLinha(platform::db::MemoryTable& Tabela, const QString& Campo);

    // The order's tables and catalogues.
    platform::db::MemoryTable Cabecalho, DadosProdutos, DadosServicos, DadosObjetos,
        DadosDuplicatas, DadosCartoes, DadosCheques, DadosDeslocamentos;
    platform::db::MemoryTable ClientesCatalogo, UsuariosCatalogo, UnidadesCatalogo,
        ProdutosCatalogo, ServicosCatalogo, CartoesCatalogo, BancosCatalogo, VeiculosCatalogo,
        CondicoesParcelamento;

    QTabWidget* pgOrdem = nullptr;
    QWidget *tbsCabecalho = nullptr, *tbsObjetos = nullptr, *tbsItens = nullptr,
            *tbsServicos = nullptr, *tbsCobranca = nullptr, *tbsCartao = nullptr,
            *tbsCheque = nullptr, *tbsDeslocamento = nullptr;
    QDateTimeEdit* edEntrada = nullptr;
    QLineEdit* edCadastro = nullptr;
    QLineEdit* edFechamento = nullptr;
    registrations::TfraSeletorCliente* SeletorCliente = nullptr;
    QComboBox* cbTecnico = nullptr;
    QComboBox* cbAtendente = nullptr;
    QCheckBox* NFS_APRAZO = nullptr;
    QPlainTextEdit* edObservacao = nullptr;
    TGradeEdicaoOSGeral *grdItens = nullptr, *grdServicos = nullptr, *grdObjetos = nullptr,
                        *grdDuplicatas = nullptr, *grdCartoes = nullptr, *grdCheques = nullptr,
                        *grdDeslocamentos = nullptr;
    products::TfraAcoesProdutoGrade* AcoesItem = nullptr;
    products::TfraAcoesProdutoGrade* AcoesServico = nullptr;
    QPushButton *btItemNovo = nullptr, *btItemAlterar = nullptr, *btItemDelete = nullptr,
                *btObjetoEntrega = nullptr, *btObjetoRecibo = nullptr;
    QComboBox* cbParcelamento = nullptr;
    QPushButton *btnDuplicataGerar = nullptr, *btnDuplicataLimpar = nullptr,
                *btnCobrancaExcluir = nullptr, *btnCartaoAdicionar = nullptr,
                *btnCartaoExcluir = nullptr, *btnChequeAdicionar = nullptr,
                *btnChequeExcluir = nullptr, *btnRemoverItem = nullptr,
                *btnRemoverServico = nullptr, *btnRemoverDeslocamento = nullptr;

    TfrmOSGeralCadastroObjeto* EditorObjeto() const;
    TfrmOSGeralCadastroObjetoEntrega* EditorEntrega() const;
    const TRascunhoOSGeral& Original() const { return FOriginal; }
    TRegrasFichaOSGeral& Regras() { return *FRegras; }

private:
    void MontarCabecalho();
    void MontarGrades();
    void MontarPagamentos();
    QDateTime Agora() const;
    void ExibirCabecalho();
    void CabecalhoAlterado();
    void APrazoAlterado();
    void AplicarAbas();
    void AbaMostrada(int Indice);
    void AtualizarBotoesObjeto();
    void AtualizarBotoesPagamento();
    void ConfigurarProdutos();
    void RecarregarProdutos();
    void AbrirEditorObjeto(framework::TfrmBasicaCadastroAba* Editor, bool Entrega);
    void FecharEditorObjeto();
    void ConfirmarObjeto();
    void CancelarObjeto();
    void PostarGrades();
    bool Perguntar(const QString& Mensagem, const QString& Titulo);
    void EditarCabecalho();
    void TipoDescontoAlterado();
    // Runs a button's action through Avisando; a wrong argument (EArgumentException) becomes
    // the validation warning too.
    void Executar(const std::function<void()>& Acao);

    QString FDefinicao;
    TRascunhoOSGeral FOriginal;
    std::unique_ptr<TRegrasFichaOSGeral> FRegras;
    std::uint64_t FVersaoProdutos = 0;
    bool FAtualizandoProdutos = false;
    bool FExibindo = false;
    framework::TfrmBasicaCadastroAba* FEditorObjeto = nullptr;
    bool FEntregaObjeto = false;
    bool FBloqueado = false;
};

namespace mensagens_cadastro_os_geral {
inline const QString kPrimeiroCliente = QString::fromUtf8("Primeiro selecione o cliente.");
inline const QString kInformeObjetoProblema = QString::fromUtf8("Informe o objeto e o problema.");
inline const QString kInformeEntrega =
    QString::fromUtf8("Informe a data e o responsável pela entrega.");
inline const QString kConfirmarEntrega =
    QString::fromUtf8("Deseja confirmar a entrega deste objeto?");
inline const QString kSalveEntrega = QString::fromUtf8("Salve a entrega antes de abrir o recibo.");
inline const QString kRemoverItem = QString::fromUtf8("Deseja remover o item selecionado?");
inline const QString kExcluirRegistro =
    QString::fromUtf8("Deseja realmente excluir o registro selecionado?");
inline const QString kExcluirObjeto =
    QString::fromUtf8("%1, deseja realmente excluir o registro selecionado?");
inline const QString kLimparDuplicatas =
    QString::fromUtf8("Deseja realmente remover todas as duplicatas cadastradas?");
inline const QString kClienteRestricao =
    QString::fromUtf8("Este cliente está com restrição no cadastro.");
inline const QString kFalhaClientes =
    QString::fromUtf8("Não foi possível atualizar a lista de clientes. ");
inline const QString kFalhaProdutos =
    QString::fromUtf8("Não foi possível atualizar a lista de produtos. ");
}  // namespace mensagens_cadastro_os_geral

}  // namespace serviceorders
