#pragma once

#include "framework/cadastro/core/cadastro_operacao.h"
#include "framework/cadastro/core/fluxo_gravacao_cadastro.h"
#include "platform/db/cached_updates.h"
#include "products/product/core/regras_produto.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <array>
#include <functional>
#include <memory>

namespace platform::db {
class Connection;
class MemoryTable;
class WriteTransaction;
}  // namespace platform::db

namespace products {

// The eight details of a product, in the order they are posted, written and verified.
enum class TDetalheProduto {
    dpCodigoBarras,
    dpCodigoFornecedor,
    dpReferencia,
    dpGrade,
    dpKit,
    dpReceita,
    dpDesmembramento,
    dpFoto
};
inline constexpr int kDetalhesProduto = 8;

namespace mensagens_sessao_produto {
inline const QString kNaoLocalizado = QStringLiteral("Produto %1 não localizado.");
inline const QString kAbraFichaNova = QStringLiteral("Abra uma ficha nova para clonar o produto.");
inline const QString kOrigemNaoLocalizada = QStringLiteral("Produto de origem %1 não localizado.");
inline const QString kSelecioneCadastrado =
    QStringLiteral("Selecione um produto cadastrado para alterar a situação.");
inline const QString kCodigoBarrasInvalido = QStringLiteral("Código de barras digitado inválido.");
inline const QString kMultiplicadorInvalido =
    QStringLiteral("O multiplicador do código de barras (EAN_MULTIPLICADOR) deve ser 1 ou mais.");
inline const QString kSemCodigoBalanca =
    QStringLiteral("Não há mais códigos livres para produtos de balança (de 1 a 9999).");
inline const QString kNaoAplicou =
    QStringLiteral("Não foi possível aplicar as alterações da ficha de Produto. ");
inline const QString kSituacaoNaoVerificada =
    QStringLiteral("A situação do produto não pôde ser verificada.");
inline const QString kQuantidadeDiverge =
    QStringLiteral("A quantidade de registros gravados diverge em %1.");
inline const QString kRegistroNaoLocalizado =
    QStringLiteral("Um registro gravado não foi localizado em %1.");
inline const QString kValorDiverge = QStringLiteral("O valor gravado de %1 diverge em %2.");
inline const QString kSemConfirmacao =
    QStringLiteral("A gravação ficou sem confirmação. Confira os dados antes de reenviar. ");
inline const QString kFalhaReverter = QStringLiteral(" Falha ao reverter a transação: ");
inline const QString kFalhaLiberar = QStringLiteral(" Falha ao liberar a conexão: ");
}  // namespace mensagens_sessao_produto

// Columns of TBPRODUTO that a clone copies from its source, in the order they are copied.
extern const QStringList kColunasCloneProduto;

// Whether a column read back after a save holds what was sent: the previous sale price and
// the moment of the price change are the database's own.
bool ValoresGravadosIguais(const QString& Tabela, const QString& Campo, const QVariant& Esperado,
                           const QVariant& Lido);

// A component row's unit, price and total, when the component is known and active.
struct TComponenteProduto {
    bool Encontrado = false;
    QString Unidade;
    Currency Valor;
    Currency Total;
};

// The editing session of one product and its eight details: the rows are kept in cached
// tables while the user edits (no link is held meanwhile), and written in one transaction
// that re-reads every written row before the commit. Rows match only while every column
// still holds what was read, except the columns other writers keep (stock totals, last
// purchase and sale, the grade's quantities), which this session never writes nor compares,
// and the synchronisation flag, which it writes but leaves out of the conditions.
class TSessaoProdutoFireDAC : public framework::IRepositorioGravacaoCadastro<int> {
public:
    explicit TSessaoProdutoFireDAC(const QString& DefinicaoConexao);
    ~TSessaoProdutoFireDAC() override;
    TSessaoProdutoFireDAC(const TSessaoProdutoFireDAC&) = delete;
    TSessaoProdutoFireDAC& operator=(const TSessaoProdutoFireDAC&) = delete;

    // Runs Carregar with the session's connection and takes it offline only at the end, so
    // that the whole preparation of the tab uses one visit.
    void PrepararFicha(const std::function<void(platform::db::Connection&)>& Carregar);
    // Candidate components (PROD_IDPRODUTO, PROD_IDUNIDADE, PROD_VLRCOMPRA, PROD_VLRUNITARIO);
    // not owned.
    void ConfigurarProdutosComponentes(const platform::db::MemoryTable* Produtos);

    void Abrir(int Codigo);
    void Clonar(int CodigoOriginal);
    void DefinirAtivo(bool Ativo);
    // Posts the master (a new product takes its code) and checks every changed detail row.
    void EncerrarEdicao();

    void ConsultarSituacaoTributaria(const QString& Codigo, bool& Servico, bool& Tributado);
    int EncontrarDescricao(const QString& Descricao, int Codigo, bool& PermiteRepetida);
    bool TipoServicoExiste(int Codigo);
    Currency CustoMedio(int Codigo);
    double EstoqueAtual(int Codigo, const QDate& DataReferencia);

    framework::TConfirmacaoCadastro Gravar(QString& Mensagem);
    framework::TConfirmacaoCadastro Gravar(framework::TAcaoCadastroSimples Acao,
                                           const int& Original, int& Dados,
                                           QString& Mensagem) override;

    // True: the caller's own checks and save rules replace the sheet's (the importer's
    // product registration). The sheet's checks, its situation, price and cost rules and the
    // clearing of recipes and kit are left out; the change dates, the synchronisation flag and
    // the key are still set, and a new product's last purchase reaches its insert.
    void DefinirRegrasDoChamador(bool Ativo) { FRegrasDoChamador = Ativo; }

    platform::db::CachedTable& Mestre() { return *FMestre; }
    platform::db::CachedTable& ObterDetalhe(TDetalheProduto Tipo);
    static QString TabelaDetalhe(TDetalheProduto Tipo);

    // The master's row (null before a product is open).
    QVariant Valor(const QString& Campo) const;
    void DefinirValor(const QString& Campo, const QVariant& Valor);
    bool EmInclusao() const;
    // The master's post: a new master without code takes one from its generator (the scale
    // generator when PROD_BALANCA is "S"), carried into the detail rows.
    void PostarMestre();
    // A new detail row with its defaults, the link set (a new master is posted first).
    int NovaLinha(TDetalheProduto Tipo);
    void DefinirValorDetalhe(TDetalheProduto Tipo, int Linha, const QString& Campo,
                             const QVariant& Valor);
    void ExcluirLinha(TDetalheProduto Tipo, int Linha);
    // The row's post checks: barcode and multiplier, or the component.
    void PostarLinha(TDetalheProduto Tipo, int Linha);

    // Calculated figures of the master, the grade and the component rows.
    TResultadoFormacaoPreco FormacaoPreco() const;
    double EstoqueGrade(int Linha) const;
    TComponenteProduto Componente(TDetalheProduto Tipo, int Linha);
    const TPoliticaCustoProduto& PoliticaCusto() const { return FPoliticaCusto; }
    bool AlterandoStatus() const { return FAlterandoStatus; }

protected:
    // Commits the save's transaction; whatever fails from here on is indeterminate.
    virtual void ConfirmarTransacao(platform::db::WriteTransaction& Transacao);

private:
    void Offline();
    void LerPoliticaCusto();
    void ValidarFicha();
    void PrepararGravacao();
    void VerificarGravacao(platform::db::CachedTable& Tabela, const QString& Link,
                           const QStringList& Chaves, int Codigo, bool Mestre);
    void AplicarAlteracoes();
    QVariant Escalar(const QString& SQL, const QVariantList& Valores);

    std::unique_ptr<platform::db::Connection> FConexao;
    bool FPreparandoFicha = false;
    bool FAlterandoStatus = false;
    bool FRegrasDoChamador = false;
    QString FErroCache;
    QList<QPair<QString, QVariant>> FLidosMestre;  // read back by the last verification
    TPoliticaCustoProduto FPoliticaCusto;
    const platform::db::MemoryTable* FProdutosComponentes = nullptr;
    std::unique_ptr<platform::db::CachedTable> FMestre;
    std::array<std::unique_ptr<platform::db::CachedTable>, kDetalhesProduto> FDetalhes;
};

std::unique_ptr<TSessaoProdutoFireDAC> CriarSessaoProduto(const QString& Definicao);

}  // namespace products
