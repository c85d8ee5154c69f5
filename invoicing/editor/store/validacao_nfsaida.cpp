// The checks of an outgoing note before it is saved: the note as a whole, its references,
// a return note's origin, and each reference row as it is typed.
#include "invoicing/editor/store/edicao_nfsaida.h"
#include "invoicing/editor/store/edicao_nfsaida_tabelas.h"

#include <cmath>

#include "dfe/base/core/validador_documento.h"
#include "dfe/util/core/dfe_util.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "invoicing/notes/store/consulta_cupom_fiscal.h"
#include "invoicing/notes/store/rascunho_nfsaida.h"
#include "invoicing/notes/store/repositorio_nfsaida.h"
#include "invoicing/notes/store/servicos_nfsaida.h"
#include "invoicing/rules/core/arredondar.h"
#include "invoicing/rules/core/referencias.h"
#include "invoicing/rules/core/regras_nfsaida.h"
#include "invoicing/rules/store/campos_tabela.h"
#include "invoicing/rules/store/devolucao_nfsaida.h"
#include "invoicing/rules/store/previa_rtc_item.h"
#include "invoicing/rules/store/referencias_nfsaida.h"
#include "invoicing/rules/store/totais_ficha_nfsaida.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/memory_table.h"
#include "platform/db/query.h"
#include "platform/fxutil/cpf_cnpj.h"

namespace invoicing {

using platform::db::DbError;
using platform::db::MemoryTable;

using namespace edicao;

namespace {

// Shared by the check of the whole note, of one posted row and of a key as it is typed, so the
// three refuse a badly formed key in the same words.
const QString kChaveInvalida =
    QStringLiteral("Chave de acesso inválida. Confira a composição e o dígito verificador.");
const QString kMesmoEmitente =
    QStringLiteral("A nota complementar deve referenciar documento do mesmo emitente.");

}  // namespace

// Stops at the first item whose CFOP is 5929 or 6929. The answer feeds the rules on which
// references a note may hold and how many, so it has to be asked again after the items change.
bool TEdicaoNFSaida::PossuiCFOPCupom() {
    MemoryTable& itens = FRascunho->FItens;
    // The scan moves the cursor of the draft's own item table, so the current row is noted here
    // and put back below. A negative position means there was no current row to go back to.
    const int atual = itens.RecNo();
    bool possui = false;
    for (bool ha = itens.First(); ha && !possui; ha = itens.Next()) {
        const int cfop = CampoInteiro(itens, QStringLiteral("NFSI_IDCFOP"), 0);
        possui = cfop == 5929 || cfop == 6929;
    }
    if (atual >= 0)
        itens.MoveTo(atual);
    return possui;
}

// Asks the reference rule with 0 as the print type, for callers that know only the kind of
// document. `quantidade` is the number of references beside the one being judged. An empty text
// means accepted.
QString TEdicaoNFSaida::ValidarTipoReferencia(int tipo, int quantidade) {
    MemoryTable& c = FRascunho->FCabecalho;
    // Without a header row there is no model, type or purpose to judge by, and the empty text lets
    // the reference through.
    if (c.IsEmpty())
        return QString();
    return ValidarReferenciaPermitida(Texto(c, "NFS_IDTIPODOCUMENTO"), Texto(c, "NFS_TIPO"),
                                      Texto(c, "NFS_FINALIDADE"), 0, quantidade, PossuiCFOPCupom(),
                                      tipo);
}

// Runs before the detail rows are counted and summed, so that those steps work on posted rows.
// Items and services are not in the list.
void TEdicaoNFSaida::PostarPendentes() {
    auto& r = *FRascunho;
    for (const TDetalheNFSaida d :
         {TDetalheNFSaida::dnDuplicatas, TDetalheNFSaida::dnCartoes, TDetalheNFSaida::dnCheques,
          TDetalheNFSaida::dnPagamentos, TDetalheNFSaida::dnNotasReferenciadas,
          TDetalheNFSaida::dnReferenciasManuais, TDetalheNFSaida::dnCupons})
        Postar(r.ObterDetalhe(d));
}

// Walks electronic notes, then coupons, then manual references, with one running count and one
// list of keys across all three tables. The first refusal raises EValidacaoNFSaida naming the
// references tab, so later rows are not looked at.
void TEdicaoNFSaida::ValidarReferenciasNFSaida() {
    MemoryTable& c = FRascunho->FCabecalho;
    const QString modelo = Texto(c, "NFS_IDTIPODOCUMENTO");
    // Other models leave before their detail rows are posted, which is why ValidarDevolucao and
    // ValidarNotaNFSaida post again on their own.
    if (modelo != QLatin1String("55"))
        return;
    PostarPendentes();
    const QString tipoNota = Texto(c, "NFS_TIPO"), finalidade = Texto(c, "NFS_FINALIDADE");
    const QString chavePropria = Texto(c, "NFS_NFE_CHAVE");
    const bool cfopCupom = PossuiCFOPCupom();
    auto conexao = framework::CriarConexaoFireDAC(FDefinicao);
    QString cnpjEmpresa;
    // The company's number is read at most once, and not at all unless the note is complementary.
    // The flag decides, not the text, so an empty number is not read again.
    bool leuEmpresa = false;
    // Keys accepted so far, from both notes and coupons. A key joins the list after passing its
    // checks, so it is compared with those before it and not with itself.
    QStringList vistas;
    // References accepted before the current row: the first row is judged with 0, the second with
    // 1, whichever table they come from.
    int quantidade = 0;
    // The rules answer with a message, empty when satisfied, so their results can be passed
    // straight in.
    const auto falhar = [](const QString& m) {
        if (!m.isEmpty())
            throw EValidacaoNFSaida(m, TAbaNFSaida::anNotasReferenciadas);
    };
    const auto validarChave = [&](const QString& chave) {
        falhar(ValidarChaveReferenciada(chave, chavePropria, vistas));
        if (!dfe::util::ValidarChaveAcesso(chave))
            falhar(kChaveInvalida);
        // This call carries the print type found for the referenced key. The one in `percorrer`
        // passes 0, since manual references and coupons without a key have none to look up.
        falhar(ValidarReferenciaPermitida(modelo, tipoNota, finalidade,
                                          TipoImpressaoReferenciada(*conexao, chave), quantidade,
                                          cfopCupom, ModeloChave(chave)));
        if (finalidade == QLatin1String("C")) {
            if (!leuEmpresa) {
                cnpjEmpresa = dfe::SomenteAlfanumericos(CNPJEmpresa(*conexao));
                leuEmpresa = true;
            }
            // In an access key the 14 characters from index 6, after two of state and four of year
            // and month, are the issuer's CNPJ: 35 2501 11222333000181 gives 11222333000181. They
            // are compared with the company's own number stripped to the same form.
            if (chave.mid(6, 14).toUpper() != cnpjEmpresa)
                falhar(kMesmoEmitente);
        }
        vistas << chave;
    };
    // `linha` checks the current row and returns its document type, which then goes through the
    // type rule before the row is counted. The cursor is put back after a complete walk; a refusal
    // leaves it on the refused row.
    const auto percorrer = [&](MemoryTable& t, const std::function<int()>& linha) {
        const int atual = t.RecNo();
        for (bool ha = t.First(); ha; ha = t.Next()) {
            const int tipo = linha();
            falhar(ValidarReferenciaPermitida(modelo, tipoNota, finalidade, 0, quantidade,
                                              cfopCupom, tipo));
            ++quantidade;
        }
        if (atual >= 0)
            t.MoveTo(atual);
    };
    auto& r = *FRascunho;
    MemoryTable& nfe = r.ObterDetalhe(TDetalheNFSaida::dnNotasReferenciadas);
    percorrer(nfe, [&] {
        const QString chave = Texto(nfe, "CHAVE");
        validarChave(chave);
        return ModeloChave(chave);
    });
    MemoryTable& cupons = r.ObterDetalhe(TDetalheNFSaida::dnCupons);
    percorrer(cupons, [&] {
        const int ecf = CampoInteiro(cupons, QStringLiteral("ECF"), 0);
        const int coo = CampoInteiro(cupons, QStringLiteral("COO"), 0);
        // When the table has a key column its value is final, even if empty. The lookup by ECF and
        // COO serves tables loaded without that column.
        QString chave = cupons.FieldIndex(QStringLiteral("CHAVE_NFE")) >= 0
                            ? Texto(cupons, "CHAVE_NFE")
                            : ChaveCupomPorECFCOO(*conexao, ecf, coo);
        // A coupon without a key is accepted on ECF and COO alone, both at least 1, and then
        // counts as type 2. With ECF 1 and COO 0 it is refused.
        if (chave.isEmpty()) {
            if (ecf < 1 || coo < 1)
                falhar(QStringLiteral(
                    "Referência de cupom incompleta. Confira ECF, COO e chave de acesso."));
            return 2;
        }
        validarChave(chave);
        return ModeloChave(chave);
    });
    // Manual rows have no key to check, so they pass through the type rule as type 1 and add to
    // the count.
    percorrer(r.ObterDetalhe(TDetalheNFSaida::dnReferenciasManuais), [] { return 1; });
    // Has to follow the three walks because it judges the final count: two notes and one coupon
    // arrive here as 3. It also runs when there are no references at all.
    falhar(ValidarQuantidadeReferencias(finalidade, cfopCupom, quantidade));
}

// A return must point to one origin. The count, the older kinds of reference and the key go to the
// rule together; after that the origin is checked according to the type of the note.
void TEdicaoNFSaida::ValidarDevolucao() {
    auto& r = *FRascunho;
    MemoryTable& nfe = r.ObterDetalhe(TDetalheNFSaida::dnNotasReferenciadas);
    Postar(nfe);
    // Any coupon or manual row marks the note as using the older kinds of reference, even if an
    // electronic note is there too.
    const bool legado = !r.ObterDetalhe(TDetalheNFSaida::dnCupons).IsEmpty() ||
                        !r.ObterDetalhe(TDetalheNFSaida::dnReferenciasManuais).IsEmpty();
    // The key is read from the current row, so a table without one is moved to its first row.
    if (nfe.RecNo() < 0)
        nfe.First();
    const QString chave = Texto(nfe, "CHAVE");
    // Raises whatever it is given, unlike the helper of the same name in
    // ValidarReferenciasNFSaida, so the message has to be tested before the call.
    const auto falhar = [](const QString& m) {
        throw EValidacaoNFSaida(m, TAbaNFSaida::anNotasReferenciadas);
    };
    const QString m = ValidarReferenciaUnicaDevolucao(nfe.RecordCount(), legado, chave);
    if (!m.isEmpty())
        falhar(m);
    // On an outgoing return the origin is the supplier's note. It needs to be model 55 and is not
    // searched for among the notes issued here, so the method ends before opening a connection.
    if (Texto(r.FCabecalho, "NFS_TIPO") == QLatin1String("S")) {
        if (ModeloChave(chave) != 55)
            falhar(QStringLiteral("A devolução ao fornecedor exige a NF-e de compra, modelo 55."));
        return;
    }
    auto conexao = framework::CriarConexaoFireDAC(FDefinicao);
    if (!ChaveAutorizadaNoSistema(*conexao, chave))
        falhar(QStringLiteral(
            "A chave deve identificar uma NF-e ou NFC-e autorizada e emitida pelo sistema."));
}

// Besides checking, this recalculates the totals and deletes detail rows that do not apply to the
// note. The draft may therefore have changed even when a later check raises. The order matters:
// references first, then the total, then the payments and instalments compared with it.
void TEdicaoNFSaida::ValidarNotaNFSaida() {
    auto& r = *FRascunho;
    MemoryTable& c = r.FCabecalho;
    const QString tipo = Texto(c, "NFS_TIPO"), finalidade = Texto(c, "NFS_FINALIDADE");
    ValidarReferenciasNFSaida();
    if (finalidade == QLatin1String("D"))
        ValidarDevolucao();
    MemoryTable& nfe = r.ObterDetalhe(TDetalheNFSaida::dnNotasReferenciadas);
    if (!nfe.IsEmpty()) {
        if (nfe.RecNo() < 0)
            nfe.First();
        auto conexao = framework::CriarConexaoFireDAC(FDefinicao);
        const QString uf =
            conexao
                ->ExecScalar(QStringLiteral("select EMP_UF from TBEMPRESA where EMP_IDEMPRESA = 1"))
                .toString()
                .trimmed();
        // The model comes from the key of the current reference. The exception names both the tab
        // and the field, so the caller can lead the user to the observation.
        if (DevolucaoConsumidorMG(uf, tipo, finalidade, ModeloChave(Texto(nfe, "CHAVE"))) &&
            Texto(c, "NFS_OBSERVACAO").isEmpty())
            throw EValidacaoNFSaida(
                QStringLiteral("Informe o motivo da devolução na aba Inf. complementares."),
                TAbaNFSaida::anInfComplementares, QStringLiteral("NFS_OBSERVACAO"));
    }
    if (finalidade == QLatin1String("D")) {
        // A positive result is the product named in the message; zero or less lets the return go
        // on.
        const int produto = r.ProdutoSemCFOP();
        if (produto > 0)
            throw EValidacaoNFSaida(QStringLiteral("Na aba Produtos, edite o produto %1 e confira "
                                                   "o CFOP e os tributos da devolução antes de "
                                                   "gravar.")
                                        .arg(produto));
    }
    // Must run before `total` is read, since the payments and the instalments below are both
    // compared with that value.
    CalcularNotaFiscal();
    const Currency total = CampoMoeda(c, QStringLiteral("NFS_VLRNOTAFISCAL"));
    MemoryTable& pagamentos = r.ObterDetalhe(TDetalheNFSaida::dnPagamentos);
    // Payment rows are kept for an outgoing note of normal purpose; any other combination of type
    // and purpose loses them here.
    if (!(tipo == QLatin1String("S") && finalidade == QLatin1String("N"))) {
        ExcluirTodos(pagamentos);
    } else {
        Postar(pagamentos);
        const Currency soma = SomaPagamentos();
        // A sum of zero is not compared, so a note without payments passes whatever its total.
        // From 0.01 up the sum has to agree with the total.
        if (soma > Currency() && PagamentoDivergeDoTotal(soma, total))
            throw EValidacaoNFSaida(QStringLiteral(
                "Valor do pagamento diverge do valor total da nota, favor conferir."));
    }
    // One row in any of the three tables is enough. This also covers models other than 55, which
    // ValidarReferenciasNFSaida does not examine.
    if (finalidade == QLatin1String("C") && nfe.IsEmpty() &&
        r.ObterDetalhe(TDetalheNFSaida::dnReferenciasManuais).IsEmpty() &&
        r.ObterDetalhe(TDetalheNFSaida::dnCupons).IsEmpty())
        throw EValidacaoNFSaida(
            QStringLiteral("Nota fiscal referenciada ou Cupom referenciado não informado."),
            TAbaNFSaida::anNotasReferenciadas);
    PostarPendentes();
    if (r.FItens.IsEmpty() && r.FServicos.IsEmpty())
        throw EValidacaoNFSaida(
            QStringLiteral("%1, informe os itens ou serviços da Nota Fiscal.").arg(FUsuario));
    // A note not marked as on credit loses its instalment rows. Otherwise the three kinds are
    // judged by their sum: 50 of credit, 30 of card and 20 of cheque are compared with the total
    // as 100.
    if (Texto(c, "NFS_APRAZO") != QLatin1String("S")) {
        for (const TDetalheNFSaida d : {TDetalheNFSaida::dnDuplicatas, TDetalheNFSaida::dnCartoes,
                                        TDetalheNFSaida::dnCheques})
            ExcluirTodos(r.ObterDetalhe(d));
    } else {
        const TPagamentoParcelado p = PagamentoParcelado();
        if (ParcelasDivergemDoTotal(p.Crediario + p.Cartao + p.Cheque, total))
            throw EValidacaoNFSaida(QStringLiteral("%1, esta nota fiscal esta marcada a prazo e "
                                                   "existe divergência do total das parcelas.")
                                        .arg(FUsuario));
    }
    // Coupon rows are dropped when CuponsVisiveis denies them, so they do not stay in the draft. A
    // return keeps its rows, as ValidarDevolucao has already judged them.
    if (finalidade != QLatin1String("D") && !CuponsVisiveis())
        ExcluirTodos(r.ObterDetalhe(TDetalheNFSaida::dnCupons));
}
// Judges the current row of one reference table and raises on refusal. Each kind goes through the
// type rule; a row of the electronic notes table then has its key checked as well.
void TEdicaoNFSaida::ValidarLinhaReferencia(TDetalheNFSaida detalhe) {
    auto& r = *FRascunho;
    MemoryTable& c = r.FCabecalho;
    MemoryTable& t = r.ObterDetalhe(detalhe);
    const auto falhar = [](const QString& m) {
        if (!m.isEmpty())
            throw EValidacaoNFSaida(m, TAbaNFSaida::anNotasReferenciadas);
    };
    auto conexao = framework::CriarConexaoFireDAC(FDefinicao);
    const QString chave =
        detalhe == TDetalheNFSaida::dnNotasReferenciadas
            ? dfe::SomenteAlfanumericos(t.Value(QStringLiteral("CHAVE")).toString())
            : QString();
    // Manual references stay at 1. A note takes the model of its key, and a coupon takes the model
    // of the key found by ECF and COO, or 2 when none is found.
    int tipo = 1;
    if (detalhe == TDetalheNFSaida::dnNotasReferenciadas) {
        tipo = ModeloChave(chave);
    } else if (detalhe == TDetalheNFSaida::dnCupons) {
        const QString doCupom =
            ChaveCupomPorECFCOO(*conexao, CampoInteiro(t, QStringLiteral("ECF"), 0),
                                CampoInteiro(t, QStringLiteral("COO"), 0));
        tipo = doCupom.isEmpty() ? 2 : ModeloChave(doCupom);
    }
    // The row being posted is already among the table's rows.
    const int presentes = r.ObterDetalhe(TDetalheNFSaida::dnNotasReferenciadas).RecordCount() +
                          r.ObterDetalhe(TDetalheNFSaida::dnCupons).RecordCount() +
                          r.ObterDetalhe(TDetalheNFSaida::dnReferenciasManuais).RecordCount() - 1;
    // With two notes, one of them the row being posted, and one coupon, the count is 2 + 1 + 0 - 1
    // = 2. The lower bound of 0 keeps empty tables from giving -1.
    falhar(ValidarTipoReferencia(tipo, qMax(presentes, 0)));
    if (detalhe != TDetalheNFSaida::dnNotasReferenciadas)
        return;
    QStringList outras;
    const int campo = t.FieldIndex(QStringLiteral("CHAVE"));
    // The current row is skipped by position, since its own key would otherwise look like a
    // repeat. The others are stripped like `chave`, so separators do not hide a duplicate.
    for (int i = 0; i < t.RecordCount(); ++i)
        if (i != t.RecNo())
            outras << dfe::SomenteAlfanumericos(t.ValueAt(i, campo).toString());
    falhar(ValidarChaveReferenciada(chave, Texto(c, "NFS_NFE_CHAVE"), outras));
    if (!dfe::util::ValidarChaveAcesso(chave))
        falhar(kChaveInvalida);
    const QString finalidade = Texto(c, "NFS_FINALIDADE");
    // Repeats the rule with the real print type, which takes a database lookup by key and so waits
    // until the key has passed its own checks.
    falhar(ValidarReferenciaPermitida(Texto(c, "NFS_IDTIPODOCUMENTO"), Texto(c, "NFS_TIPO"),
                                      finalidade, TipoImpressaoReferenciada(*conexao, chave),
                                      qMax(presentes, 0), PossuiCFOPCupom(), tipo));
    if (finalidade == QLatin1String("C") &&
        chave.mid(6, 14) != dfe::SomenteAlfanumericos(CNPJEmpresa(*conexao)))
        falhar(kMesmoEmitente);
}

// Returns the message instead of raising, for a key that is not yet a row. Own key, other keys and
// count are passed as empty or 0, so repeats and self-reference are left to
// ValidarLinhaReferencia. Each step runs if the one before found nothing.
QString TEdicaoNFSaida::ValidarChaveDigitada(const QString& chave) {
    const QString k = dfe::SomenteAlfanumericos(chave);
    QString m = ValidarChaveReferenciada(k, QString(), {});
    if (m.isEmpty() && !dfe::util::ValidarChaveAcesso(k))
        m = kChaveInvalida;
    if (m.isEmpty())
        m = ValidarTipoReferencia(ModeloChave(k), 0);
    return m;
}

}  // namespace invoicing
