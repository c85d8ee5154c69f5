// The sales-return check of the save on a real database: the stored return's own lines do not
// count against it, each line takes from the balance the other returns left, lines must come
// from the origin and the origin of a stored return never changes.
#include "invoicing/notes/store/devolucao_venda.h"

#include <gtest/gtest.h>

#include <functional>

#include "dfe/util/core/dfe_util.h"
#include "invoicing/notes/store/rascunho_nfsaida.h"
#include "invoicing/notes/testing/banco_notas_teste.h"
#include "invoicing/rules/core/devolucao.h"

namespace invoicing {
namespace {

using platform::db::MemoryTable;

// The access key of the NF-e with this number. Every other part is fixed, so Chave(100) is the
// same key wherever it is called: on the sale and in the references of its returns. Chave(101)
// belongs to no document stored here.
QString Chave(int numero) {
    return dfe::util::GerarChaveAcesso(35, QStringLiteral("11222333000181"), 1, -1, 55, 12345678, 1,
                                       numero, QDate(2026, 3, 1));
}

Currency Q(int v) {
    return Currency::FromInt(v);
}

class DevolucaoVenda : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        banco_ = std::make_unique<teste::BancoNotas>();
        auto& b = *banco_;
        b.Exec(
            "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_IDUNIDADE) values (31, "
            "'CADEIRA', 'UN')");
        // The sale 100: line 1 of 10 chairs, line 2 of 5.
        b.Exec(
            "insert into TBNFSAIDA (NFS_SERIE, NFS_IDNFSAIDA, NFS_SITUACAO, NFS_TIPO, "
            "NFS_FINALIDADE, NFS_IDTIPODOCUMENTO, NFS_NFE_CHAVE, NFS_DTEMISSAO) values (1, 100, "
            "'E', 'S', 'N', '55', :K, '2026-03-01')",
            {Chave(100)});
        // The sale's own lines have no origin; in a return the last argument is the number of the
        // sale's line.
        Linha(100, 1, "10", QVariant());
        Linha(100, 2, "5", QVariant());
        // The stored return 200 of 3 chairs of line 1, and an authorised one (300) of 4 more.
        Devolucao(200, "A");
        Linha(200, 1, "3", 1);
        Devolucao(300, "E");
        Linha(300, 1, "4", 1);
    }
    static void TearDownTestSuite() { banco_.reset(); }
    // Product and unit are the same for every line, so only the origin's line number tells the two
    // balances apart.
    static void Linha(int nota, int item, const char* quantidade, const QVariant& origem) {
        banco_->Exec(
            "insert into TBNFSAIDAITEM (NFSI_SERIE, NFSI_IDNFSAIDA, NFSI_IDNFSAIDAITEM, "
            "NFSI_IDPRODUTO, NFSI_IDUNIDADE, NFSI_QUANTIDADE, NFSI_IDCFOP, NFSI_ITEM_ORIGEM_DEV) "
            "values (1, :N, :I, 31, 'UN', :Q, 5102, :O)",
            {nota, item, QString::fromLatin1(quantidade), origem});
    }
    // Writes the header and its reference to sale 100, which is what ties the return to its
    // origin. The lines are added separately with Linha.
    static void Devolucao(int nota, const char* situacao) {
        banco_->Exec(
            "insert into TBNFSAIDA (NFS_SERIE, NFS_IDNFSAIDA, NFS_SITUACAO, NFS_TIPO, "
            "NFS_FINALIDADE, NFS_IDTIPODOCUMENTO, NFS_DTEMISSAO) values (1, :N, :S, 'E', 'D', "
            "'55', '2026-03-02')",
            {nota, QString::fromLatin1(situacao)});
        banco_->Exec(
            "insert into TBNFSAIDA_NFEREFERENCIADA (SERIE, ID_NFSAIDA, CHAVE) values (1, :N, :K)",
            {nota, Chave(100)});
    }
    // The check of the return 200 (or, with `nova`, of its lines as a new note) after `mudar`
    // changed the current draft; the refusal's text, empty when it passed.
    static QString Validar(const std::function<void(TRascunhoNFSaidaFireDAC&)>& mudar,
                           bool nova = false) {
        const QString def = banco_->Definicao();
        // Opened as note 0, the original gives the check no number to leave out, so the stored 3
        // of return 200 count against the very lines being checked.
        TRascunhoNFSaidaFireDAC original(1, nova ? 0 : 200, def);
        TRascunhoNFSaidaFireDAC atual(1, 200, def);
        mudar(atual);
        auto c = framework::CriarConexaoTransacional(def);
        c->StartTransaction(c->DefaultTransactionOptions());
        QString erro;
        // Only the refusal is turned into text; any other exception, such as a lock conflict,
        // fails the test instead of looking like an answer.
        try {
            ValidarDevolucaoVenda(*c, 1, original, atual);
        } catch (const EDevolucao& e) {
            erro = e.Mensagem();
        }
        // Gives up the origin's lock, which the next case needs to take on a connection of its
        // own.
        c->Rollback();
        return erro;
    }
    static void MudarLinha(TRascunhoNFSaidaFireDAC& r, int linha, const char* campo,
                           const QVariant& valor) {
        // ASSERT_TRUE leaves only this helper: when the line is missing the test is marked as
        // failed, but the caller goes on with an unchanged draft.
        ASSERT_TRUE(r.FItens.Locate({"NFSI_IDNFSAIDAITEM"}, {linha}));
        r.FItens.Edit();
        r.FItens.SetValue(QString::fromLatin1(campo), valor);
        r.FItens.Post();
    }
    // Adds the line to the draft in memory, never to the database, so other returns and later
    // cases do not see it.
    static void NovaLinha(TRascunhoNFSaidaFireDAC& r, int linha, int quantidade,
                          const QVariant& origem) {
        r.FItens.Insert();
        r.FItens.SetValue("NFSI_SERIE", 1);
        r.FItens.SetValue("NFSI_IDNFSAIDA", 200);
        r.FItens.SetValue("NFSI_IDNFSAIDAITEM", linha);
        r.FItens.SetValue("NFSI_IDPRODUTO", 31);
        // Differs from the stored "UN" in case and by a trailing blank, so the added lines also
        // show that neither stops a unit from matching the origin's.
        r.FItens.SetValue("NFSI_IDUNIDADE", "un ");
        r.FItens.SetValue("NFSI_QUANTIDADE", QVariant::fromValue(Q(quantidade)));
        r.FItens.SetValue("NFSI_ITEM_ORIGEM_DEV", origem);
        r.FItens.Post();
    }
    inline static std::unique_ptr<teste::BancoNotas> banco_;
};

TEST_F(DevolucaoVenda, LinesTakeFromTheBalanceTheOtherReturnsLeft) {
    const QString fora = QString::fromUtf8(
        "A quantidade do produto 31 (UN) está fora do saldo da nota de origem. Confira os itens "
        "antes de gravar.");
    const QString foraNova = QString(fora).replace("(UN)", "(un)");
    struct Caso {
        const char* nome;
        std::function<void(TRascunhoNFSaidaFireDAC&)> mudar;
        bool nova;
        QString esperado;
    };
    const auto quantidade = [](int q) {
        return [q](TRascunhoNFSaidaFireDAC& r) {
            MudarLinha(r, 1, "NFSI_QUANTIDADE", QVariant::fromValue(Q(q)));
        };
    };
    // Validar loads fresh drafts for each case, so no case depends on the changes of an earlier
    // one.
    const Caso casos[] = {
        {"unchanged", [](TRascunhoNFSaidaFireDAC&) {}, false, {}},
        {"its own 3 do not count: 6 fit", quantidade(6), false, {}},
        {"7 is beyond the 6 left", quantidade(7), false, fora},
        {"quantity 0", quantidade(0), false, fora},
        {"as a new note its stored 3 count: 4 is beyond 3", quantidade(4), true, fora},
        {"a second line of line 1 finds the first one's share taken",
         [&](TRascunhoNFSaidaFireDAC& r) {
             quantidade(6)(r);
             NovaLinha(r, 2, 1, 1);
         },
         false, foraNova},
        {"line 2 has its own 5",
         [](TRascunhoNFSaidaFireDAC& r) { NovaLinha(r, 2, 5, 2); },
         false,
         {}},
        {"a line without origin",
         [](TRascunhoNFSaidaFireDAC& r) { NovaLinha(r, 2, 1, QVariant()); }, false,
         QString::fromUtf8("Inclua produtos da devolução pela seleção da nota de origem.")},
        {"a stored line losing its origin",
         [](TRascunhoNFSaidaFireDAC& r) { MudarLinha(r, 1, "NFSI_ITEM_ORIGEM_DEV", QVariant()); },
         false, QString::fromUtf8("Inclua produtos da devolução pela seleção da nota de origem.")},
        {"another origin key",
         [](TRascunhoNFSaidaFireDAC& r) {
             // Only the key changes, and the refusal comes before the origin is locked or read, so
             // Chave(101) needs no stored document.
             MemoryTable& ref = r.ObterDetalhe(TDetalheNFSaida::dnNotasReferenciadas);
             ref.First();
             ref.Edit();
             ref.SetValue("CHAVE", Chave(101));
             ref.Post();
         },
         false,
         QString::fromUtf8("A nota de origem de uma devolução gravada não pode ser trocada.")},
        {"an exit note is not a sales return",
         [&](TRascunhoNFSaidaFireDAC& r) {
             // 99 is beyond any balance here, so an empty result can only mean that the check was
             // skipped. The next case relies on the same quantity.
             quantidade(99)(r);
             r.FCabecalho.Edit();
             r.FCabecalho.SetValue("NFS_TIPO", "S");
             r.FCabecalho.Post();
         },
         false,
         {}},
        {"without a referenced NF-e nothing is checked",
         [&](TRascunhoNFSaidaFireDAC& r) {
             quantidade(99)(r);
             MemoryTable& ref = r.ObterDetalhe(TDetalheNFSaida::dnNotasReferenciadas);
             ref.First();
             ref.Delete();
         },
         false,
         {}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Validar(c.mudar, c.nova), c.esperado) << c.nome;
}

TEST_F(DevolucaoVenda, TheCurrentLineIsKeptAndTheOriginIsLocked) {
    const QString def = banco_->Definicao();
    TRascunhoNFSaidaFireDAC original(1, 200, def);
    TRascunhoNFSaidaFireDAC atual(1, 200, def);
    NovaLinha(atual, 2, 1, 2);
    atual.FItens.Locate({"NFSI_IDNFSAIDAITEM"}, {2});
    const int posicao = atual.FItens.RecNo();
    auto primeira = framework::CriarConexaoTransacional(def);
    primeira->StartTransaction(primeira->DefaultTransactionOptions());
    ValidarDevolucaoVenda(*primeira, 1, original, atual);
    EXPECT_EQ(atual.FItens.RecNo(), posicao);
    // A second save of a return of the same origin meanwhile fails at once.
    auto segunda = framework::CriarConexaoTransacional(def);
    segunda->StartTransaction(segunda->DefaultTransactionOptions());
    // The first transaction is still open and holds the origin's lock. The conflict surfaces as a
    // database error and not as EDevolucao, so callers can tell a busy origin from a refused
    // return.
    EXPECT_THROW(ValidarDevolucaoVenda(*segunda, 1, original, atual),
                 platform::db::LockConflictError);
    segunda->Rollback();
    primeira->Rollback();
}

}  // namespace
}  // namespace invoicing
