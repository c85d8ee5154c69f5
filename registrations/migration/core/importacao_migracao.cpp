/*
 * Turns the rows of a migration grid into customer, supplier or product records and hands them to
 * the writer of that kind. ImportarPlanilhaMigracao reads all data rows into memory first, so no
 * write begins while rows are still being read. Customers and suppliers go to a callback that
 * returns a finished result, while products run through ImportarProdutosMigracao, which drives the
 * transaction step by step. Standard exceptions end up as a message in the result, and Estado
 * tells whether the outcome is known.
 */
#include "registrations/migration/core/importacao_migracao.h"

#include <exception>

namespace registrations {

using framework::TConfirmacaoCadastro;

namespace {

QString Celula(const TPlanilhaMigracao& p, int linha, int coluna) {
    return ValorCelula(p.GetLinha(linha), coluna);
}

// A cell that cannot be read gives a default Currency; leu tells it from a value that was really
// there.
platform::base::Currency Decimal(const TPlanilhaMigracao& p, int linha, int coluna,
                                 bool* leu = nullptr) {
    platform::base::Currency v;
    const bool ok =
        LerDecimalPlanilha(Celula(p, linha, coluna), v, p.CelulaNumerica(linha, coluna));
    if (leu)
        *leu = ok;
    return ok ? v : platform::base::Currency();
}

// Only a lone N, in either case, counts as no; the callers take an empty cell or any other text as
// yes.
bool Nao(const QString& texto) {
    return texto.compare(QLatin1String("N"), Qt::CaseInsensitive) == 0;
}

QString TextoErro(const std::exception& e) {
    return QString::fromUtf8(e.what());
}

}  // namespace

// The column numbers are fixed by position, so moving a column in the template means renumbering
// these calls. Column 0 is not read here.
TDadosImportacaoCliente LerClientePlanilha(const TPlanilhaMigracao& p, int l) {
    TDadosImportacaoCliente d;
    d.TipoPessoa = Celula(p, l, 1).toUpper();
    d.RazaoSocial = Celula(p, l, 2);
    d.NomeFantasia = Celula(p, l, 3);
    d.Documento = Celula(p, l, 4);
    d.Inscricao = Celula(p, l, 5);
    d.IndicadorIE = Celula(p, l, 6);
    d.Email = Celula(p, l, 7);
    d.Telefone = Celula(p, l, 8);
    d.CEP = Celula(p, l, 9);
    d.Logradouro = Celula(p, l, 10);
    d.Numero = Celula(p, l, 11);
    d.Complemento = Celula(p, l, 12);
    d.Bairro = Celula(p, l, 13);
    d.Cidade = Celula(p, l, 14);
    d.UF = Celula(p, l, 15).toUpper();
    d.Limite = Decimal(p, l, 16, &d.InformouLimite);
    d.Grupo = Celula(p, l, 17);
    d.Ativo = !Nao(Celula(p, l, 18));
    d.Observacoes = Celula(p, l, 19);
    return d;
}

TDadosImportacaoFornecedor LerFornecedorPlanilha(const TPlanilhaMigracao& p, int l) {
    TDadosImportacaoFornecedor d;
    d.TipoPessoa = Celula(p, l, 1).toUpper();
    d.RazaoSocial = Celula(p, l, 2);
    d.NomeFantasia = Celula(p, l, 3);
    d.Documento = Celula(p, l, 4);
    d.Inscricao = Celula(p, l, 5);
    d.Contato = Celula(p, l, 6);
    d.Telefone = Celula(p, l, 7);
    d.Email = Celula(p, l, 8);
    d.CEP = Celula(p, l, 9);
    d.Logradouro = Celula(p, l, 10);
    d.Numero = Celula(p, l, 11);
    d.Complemento = Celula(p, l, 12);
    d.Bairro = Celula(p, l, 13);
    d.Cidade = Celula(p, l, 14);
    d.UF = Celula(p, l, 15).toUpper();
    bool ok = false;
    // Takes whole numbers only: a text such as 30 dias fails, which leaves InformouPrazo false and
    // the term at 0.
    const int prazo = Celula(p, l, 16).toInt(&ok);
    d.InformouPrazo = ok;
    d.PrazoPagamento = ok ? prazo : 0;
    d.Observacoes = Celula(p, l, 17);
    return d;
}

TProdutoImportado LerProdutoPlanilha(const TPlanilhaMigracao& p, int l) {
    TProdutoImportado d;
    // Grid rows count from 0 and sheet rows from 1, so grid row 3 is reported as row 4.
    d.Linha = l + 1;
    bool ok = false;
    const int codigo = Celula(p, l, 0).toInt(&ok);
    // An empty or non-numeric code becomes 0, which ImportarProdutosMigracao treats as a new
    // product.
    d.Codigo = ok ? codigo : 0;
    d.CodigoOrigem = Celula(p, l, 1);
    d.Descricao = Celula(p, l, 2);
    d.CodigoBarras = Celula(p, l, 3);
    d.Unidade = Celula(p, l, 4).toUpper();
    d.Departamento = Celula(p, l, 5);
    d.Secao = Celula(p, l, 6);
    d.Marca = Celula(p, l, 7);
    d.Custo = Decimal(p, l, 8);
    d.Venda = Decimal(p, l, 9);
    d.Estoque = Decimal(p, l, 10);
    d.Minimo = Decimal(p, l, 11);
    d.Localizacao = Celula(p, l, 12);
    d.NCM = Celula(p, l, 13);
    d.CEST = Celula(p, l, 14);
    d.SituacaoTributaria = Celula(p, l, 15);
    d.Aliquota = Decimal(p, l, 16);
    d.Ativo = Nao(Celula(p, l, 17)) ? QStringLiteral("N") : QStringLiteral("S");
    d.Observacao = Celula(p, l, 18);
    return d;
}

// Estado moves in three steps: ccRejeitada until the rows are written, ccIndeterminada during the
// commit and ccConfirmada after it. The catch block reads from it how far the run got.
void ImportarProdutosMigracao(IImportacaoProdutos& Persistencia,
                              const QVector<TProdutoImportado>& Produtos,
                              const TContextoImportacaoProduto& Contexto,
                              TResultadoImportacaoPlanilha& Resultado) {
    Resultado = {};
    try {
        Persistencia.Iniciar();
        for (const TProdutoImportado& produto : Produtos) {
            // Set before the write, so that a failure leaves the number of the row that caused it.
            Resultado.LinhaErro = produto.Linha;
            // A code of 0 is written either way; a code of 10000 is written only with
            // AtualizarCadastros and otherwise just counted as ignored.
            if (produto.Codigo < 1 || Contexto.AtualizarCadastros) {
                Persistencia.Importar(produto, Contexto);
                if (produto.Codigo < 1)
                    ++Resultado.Novos;
                else
                    ++Resultado.Atualizados;
            } else {
                ++Resultado.Ignorados;
            }
        }
        // From here on a failure belongs to no row.
        Resultado.LinhaErro = 0;
        // Set before the commit: if Confirmar throws, the database may or may not have taken the
        // data, and a plain rejection would invite a second import.
        Resultado.Estado = TConfirmacaoCadastro::ccIndeterminada;
        Persistencia.Confirmar();
        Resultado.Estado = TConfirmacaoCadastro::ccConfirmada;
    } catch (const std::exception& e) {
        Resultado.Mensagem = TextoErro(e);
        if (Resultado.Estado == TConfirmacaoCadastro::ccIndeterminada)
            Resultado.Mensagem = kImportacaoSemConfirmacao + Resultado.Mensagem;
        try {
            // Also reached when Iniciar or Confirmar threw, so an implementation must accept the
            // call in those cases. Its own failure turns even a plain row error into an unknown
            // outcome.
            Persistencia.Reverter();
        } catch (const std::exception& r) {
            Resultado.Estado = TConfirmacaoCadastro::ccIndeterminada;
            Resultado.Mensagem += kFalhaReverterImportacao + TextoErro(r);
        }
        // The counts are cleared but LinhaErro stays, so the user can still be told which row
        // failed.
        Resultado.Novos = 0;
        Resultado.Atualizados = 0;
        Resultado.Ignorados = 0;
    }
}

void ImportarPlanilhaMigracao(const TPlanilhaMigracao& Planilha, TMigracaoTipo Tipo,
                              const TDependenciasMigracao& Dependencias,
                              TResultadoImportacaoPlanilha& Resultado,
                              const TContextoImportacaoProduto& Contexto) {
    Resultado = {};
    // Generic because the customer and supplier writers return different types that share these
    // six fields.
    const auto copiar = [&Resultado](const auto& r) {
        Resultado.Estado = r.Estado;
        Resultado.Novos = r.Novos;
        Resultado.Atualizados = r.Atualizados;
        Resultado.Ignorados = r.Ignorados;
        Resultado.LinhaErro = r.LinhaErro;
        Resultado.Mensagem = r.Mensagem;
    };
    // Blank rows are passed over without renumbering the rest, since ler gets the grid index: with
    // 3 and 5 filled and 4 blank, it sees 3 and 5.
    const auto linhasDados = [&Planilha](const auto& ler) {
        for (int l = Planilha.PrimeiraLinhaDados(); l < Planilha.GetQuantidade(); ++l)
            if (!LinhaVazia(Planilha.GetLinha(l)))
                ler(l);
    };
    try {
        switch (Tipo) {
            case TMigracaoTipo::mtClientes: {
                QVector<TLinhaImportacaoCliente> linhas;
                linhasDados([&](int l) {
                    // The sheet's row number travels with the record, as blank rows make the
                    // position in the list differ from it.
                    linhas.append({l + 1, LerClientePlanilha(Planilha, l)});
                });
                copiar(Dependencias.ImportarClientes(linhas, Contexto.AtualizarCadastros));
                break;
            }
            case TMigracaoTipo::mtFornecedores: {
                QVector<TLinhaImportacaoFornecedor> linhas;
                linhasDados([&](int l) {
                    linhas.append({l + 1, LerFornecedorPlanilha(Planilha, l)});
                });
                copiar(Dependencias.ImportarFornecedores(linhas, Contexto.AtualizarCadastros));
                break;
            }
            case TMigracaoTipo::mtProdutos: {
                QVector<TProdutoImportado> produtos;
                linhasDados([&](int l) { produtos.append(LerProdutoPlanilha(Planilha, l)); });
                // Created after the rows are read, and kept alive until the import has been
                // confirmed or reverted.
                std::unique_ptr<IImportacaoProdutos> persistencia =
                    Dependencias.CriarPersistenciaProdutos();
                ImportarProdutosMigracao(*persistencia, produtos, Contexto, Resultado);
                break;
            }
        }
    } catch (const std::exception& e) {
        // A writer that could not even be created: nothing was written.
        Resultado = {};
        Resultado.Mensagem = TextoErro(e);
    }
}

}  // namespace registrations
