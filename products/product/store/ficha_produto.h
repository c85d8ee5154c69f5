#pragma once

#include "platform/base/currency.h"
#include "products/product/core/consulta_gtin.h"

#include <QString>
#include <QVector>
#include <cstdint>
#include <memory>

namespace platform::db {
class Connection;
class MemoryTable;
}  // namespace platform::db

namespace products {

class TSessaoProdutoFireDAC;
using platform::base::Currency;

namespace mensagens_ficha_produto {
inline const QString kFontesIncorretas =
    QStringLiteral("Quantidade incorreta de fontes para os seletores de Produto.");
inline const QString kFalhaSeletor = QStringLiteral("Falha ao carregar o seletor %1. %2");
inline const QString kDescricaoRepetida =
    QString::fromUtf8("Descrição já cadastrada para o produto %1.");
inline const QString kDescricaoRepetidaContinuar =
    QString::fromUtf8("Descrição já cadastrada para o produto %1. Deseja continuar?");
inline const QString kTituloDescricao = QString::fromUtf8("Descrição do produto");
inline const QString kTipoServicoInexistente =
    QString::fromUtf8("Código do tipo de serviço digitado não cadastrado.");
inline const QString kProducaoDesmembravel =
    QString::fromUtf8("Não é possivel, produto esta marcado como desmembravel.");
inline const QString kGradeComEstoque = QString::fromUtf8(
    "Para inserir a grade para este produto, o estoque tem que ser igual a zero.");
inline const QString kGradeComSaldo =
    QString::fromUtf8("Não é permitido excluir um item de grade com saldo de estoque.");
inline const QString kComponenteIndisponivel =
    QString::fromUtf8("O produto selecionado não está mais disponível para este item.");
// The PIS and Cofins tabs when no table is registered yet: where to register one.
inline const QString kSemTabelaPIS = QString::fromUtf8(
    "Nenhuma tabela de PIS cadastrada. Cadastre primeiro uma tabela em \"Tabela de Pis\" e "
    "escolha-a aqui.");
inline const QString kSemTabelaCofins = QString::fromUtf8(
    "Nenhuma tabela de Cofins cadastrada. Cadastre primeiro uma tabela em \"Tabela de Cofins\" "
    "e escolha-a aqui.");
}  // namespace mensagens_ficha_produto

// One lookup list of the registration tab: its name (the data source's) and its table.
struct TFonteSeletorProduto {
    QString Nome;
    platform::db::MemoryTable* Tabela = nullptr;
};

inline constexpr int kQuantidadeSeletoresProduto = 20;
// The names of the twenty lookup lists, in the order they are loaded.
extern const QStringList kNomesSeletoresProduto;
// The statement of lookup list n (0-19); lists 5 and 14 take :FICHA.
QString SelecaoSeletorProduto(int Numero);

// Loads the twenty lists on one query of the connection, each into its table (read-only).
// EArgumentException for another number of sources; DbError "Falha ao carregar o seletor %s.
// %s" when a list cannot be read.
void CarregarSeletoresProduto(platform::db::Connection& Conexao, int Ficha,
                              const QVector<TFonteSeletorProduto>& Fontes);
// Reads the departments, brands, sections, units, the IPI, PIS and Cofins configurations and
// both CFOP lists again (lists 2, 4, 6, 8, 9, 10, 11, 18, 19) on a connection of its own; the
// other sources are left alone.
void AtualizarSeletoresProduto(const QString& Definicao,
                               const QVector<TFonteSeletorProduto>& Fontes);

// Checks a chosen component (active in VW_PRODUTO_BUSCA; a production input also active and
// produced by others in TBPRODUTO) and adds it to Produtos and, for an input, to Insumos, when
// not there yet. False when a required row is missing.
bool IncluirComponenteProduto(const QString& Definicao, int Codigo,
                              platform::db::MemoryTable& Produtos, bool Terceiros,
                              platform::db::MemoryTable& Insumos);

// What the master's state shows of the tab: pages, captions and enabled editors.
struct TEstadoFichaProduto {
    bool Desmembramento = false;   // sub-page "Desmembramento"
    bool ReceitaProducao = false;  // sub-page "Receita para Produção"
    bool Receitas = false;         // page "Receitas"
    bool Kit = false;              // page "Kit"
    bool Balanca = false;          // page "Balança"
    QString RotuloValorCompra;     // "Valor Compra *" or "Valor Producao *"
    bool PrecoVendaHabilitado = true;
    bool FracionadaHabilitada = false;
    int DecimaisValores = 2;
};

// The duplicate-description check: accepted, a question to ask (accepted only on Yes), or
// refused with its text.
struct TValidacaoDescricao {
    enum class TResultado { Aceita, Perguntar, Recusada } Resultado = TResultado::Aceita;
    int Outro = 0;
    QString Mensagem;
};

// The enabled editors after a tax situation change.
struct TEstadoTributacao {
    bool Servico = false;
    bool Tributado = false;
    bool TipoServicoHabilitado = false;
    bool NCMHabilitado = true;
    bool CFOPHabilitado = true;
    bool ICMSHabilitado = true;
};

// The field rules of the product registration tab over its editing session: what each
// change or validation does to the master and the details. Editando: the master is being
// edited (not while the tab prepares the record).
class TRegrasFichaProduto {
public:
    explicit TRegrasFichaProduto(TSessaoProdutoFireDAC& Sessao) : FSessao(Sessao) {}

    TEstadoFichaProduto Estado() const;
    void DescricaoAlterada();
    TValidacaoDescricao ValidarDescricao(const QString& Texto);
    void BalancaAlterada(bool Editando);
    // Empty when "Produção própria" may be checked; otherwise the flag is cleared and the text
    // returned.
    QString ValidarProducaoPropria();
    void ICMSAlterado(bool Editando);
    TEstadoTributacao SituacaoAlterada(bool Editando);
    void TipoItemValidado(const QString& Tipo);
    QString ValidarTipoServico(const QString& Texto);
    void ANPAlterado(bool Editando);
    // The recipe's total (the rows' totals, two decimals); PROD_VLRCOMPRA follows it while an
    // existing product is edited and the recipe has rows. True when it was applied.
    Currency TotalReceita();
    bool AplicarTotalReceita(bool EditandoExistente);
    QString ValidarCorGrade(double EstoqueAtual) const;
    QString ValidarRemocaoGrade(int Linha) const;
    // Marks the product's GTIN as validated after a successful query.
    void MarcarGTINValidado();

private:
    TSessaoProdutoFireDAC& FSessao;
};

// The GTIN module of the product screens until the NF-e data module brings the real client:
// its query is not available yet ("A consulta de GTIN ainda não está disponível nesta
// versão."); the validation flag is written on a connection of its own.
class TModuloGTINProduto : public IModuloGTIN {
public:
    explicit TModuloGTINProduto(const QString& Definicao);
    ~TModuloGTINProduto() override;
    IConsultaGTIN& FxGTIN1() override;
    void ConfigurarConsultaGTIN() override;
    framework::TAoProgressoFiscal& AoProgressoGTIN() override { return FAoProgresso; }
    void AtualizarStatusGtinProduto(int Produto, bool Validou) override;

private:
    QString FDefinicao;
    std::unique_ptr<IConsultaGTIN> FCliente;
    framework::TAoProgressoFiscal FAoProgresso;
};

// Writes PROD_VALIDOU_GTIN ("S" or "N") and the synchronisation flag of the product in one
// transaction of its own.
void GravarStatusGtinProduto(const QString& Definicao, int Produto, bool Validou);

}  // namespace products
