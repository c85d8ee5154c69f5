// Outgoing-note save benchmark (plain wall-clock timing, bench/README.md): a fresh embedded
// database; the editor's save of a new 500-line note, then of the same note with one line
// changed among the 500, then the emission's reading of that note, each run twice (the first
// includes preparing the statements).
#include "bench/medicao_banco.h"
#include "framework/startup/store/dtm_conn.h"
#include "invoicing/filling/store/leitura_emissao_nfe.h"
#include "invoicing/notes/store/rascunho_nfsaida.h"
#include "invoicing/notes/store/repositorio_nfsaida.h"
#include "platform/db/connection.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

using invoicing::TRascunhoNFSaidaFireDAC;
using invoicing::TRepositorioGravacaoNFSaida;
using platform::base::Currency;

namespace {

constexpr int kLinhas = 500;

// Only atual is filled; original stays as opened for number 0, giving the writer the state before
// the change. Lines run from product 1 at 10.00 to product 500 at 509.00, so each needs its seeded
// product.
int NovaNota() {
    TRascunhoNFSaidaFireDAC original(1, 0), atual(1, 0);
    atual.IniciarInclusao(QDate(2026, 6, 15));
    atual.FCabecalho.SetValue("NFS_GERA_FINANCEIRO", "N");
    atual.FCabecalho.Post();
    for (int i = 0; i < kLinhas; ++i) {
        atual.IniciarItem(5102);
        atual.FItens.SetValue("NFSI_IDPRODUTO", i + 1);
        atual.FItens.SetValue("NFSI_IDUNIDADE", "UN");
        atual.FItens.SetValue("NFSI_VLRUNITARIO", QVariant::fromValue(Currency::FromInt(10 + i)));
        atual.FItens.SetValue("NFSI_VLRTOTAL", QVariant::fromValue(Currency::FromInt(10 + i)));
        atual.FItens.Post();
    }
    QElapsedTimer t;
    t.start();
    const int numero = TRepositorioGravacaoNFSaida(original, atual).Gravar();
    std::printf("save of a new %d-line note: %lld ms\n", kLinhas,
                static_cast<long long>(t.elapsed()));
    return numero;
}

// Both drafts are opened on the same stored note and only atual is edited, so they differ in one
// quantity: 2 in the first round, 3 in the second.
void UmaLinhaAlterada(int numero, int vez) {
    TRascunhoNFSaidaFireDAC original(1, numero), atual(1, numero);
    atual.FItens.Locate({"NFSI_IDNFSAIDAITEM"}, {250});
    atual.FItens.Edit();
    atual.FItens.SetValue("NFSI_QUANTIDADE", QVariant::fromValue(Currency::FromInt(2 + vez)));
    atual.FItens.Post();
    QElapsedTimer t;
    t.start();
    TRepositorioGravacaoNFSaida(original, atual).Gravar();
    std::printf("save of one changed line among %d: %lld ms\n", kLinhas,
                static_cast<long long>(t.elapsed()));
}

// Everything the filling reads of the note: the whole parts once, then the per-line reads of
// each of the 500 lines.
void Leitura(int numero) {
    // Started before the reader is constructed, so whatever its construction costs is included.
    QElapsedTimer t;
    t.start();
    invoicing::TLeituraEmissaoNFe l({1, numero});
    std::size_t linhas = 0;
    if (l.LerCabecalho().Encontrado) {
        l.UsaReferenciaProduto();
        const auto itens = l.LerItens();
        l.LerItensRTC();
        l.LerAdicoes();
        l.LerServicos();
        l.LerDuplicatas();
        l.LerReferencias();
        l.LerReferenciasModelo1();
        l.LerAutorizados();
        l.LerCupons();
        l.LerPagamentos();
        l.LerTotaisRTC();
        // Four calls per line, so 2000 for 500 lines; this part grows with the note, unlike the
        // single calls above. A note that is not found skips everything and is reported with 0
        // lines.
        for (const auto& item : itens) {
            l.LerRTCItem(item.IdItem, false);
            l.LerGrade(item.IdItem);
            l.LerMonoProprio(item.IdItem);
            l.LerMonoRetido(item.IdItem);
        }
        linhas = itens.size();
    }
    std::printf("reading of a %zu-line note for its NF-e: %lld ms\n", linhas,
                static_cast<long long>(t.elapsed()));
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bench::BancoNovo banco(QStringLiteral("gravacao.fdb"), framework::kDefinicaoConexao);
    const platform::db::ConnectionParams& params = banco.params;
    {
        platform::db::Connection c(params);
        c.ExecSQL(
            "update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_CNPJCPF, EMP_NFSERIE) values (1, "
            "'11222333000181', '1') matching (EMP_IDEMPRESA)");
        // One statement loops inside the database, sparing 500 separate calls from the program.
        c.ExecSQL(
            "execute block as declare i integer = 1; begin while (i <= 500) do begin insert "
            "into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_CODNCM, CCLASSTRIB) values "
            "(:i, 'PRODUTO ' || :i, '61091000', null); i = i + 1; end end");
    }
    for (int vez = 0; vez < 2; ++vez) {
        const int numero = NovaNota();
        UmaLinhaAlterada(numero, vez);
        Leitura(numero);
    }
    return 0;
}
