/*
 * Decides what the RPS edit window shows and makes the field changes that follow a user's choice.
 * The functions keep no state: they work on the session passed in, reading and writing row 0 of
 * its master and the item line given by index, and finding prices, classifications, cities and
 * earlier takers in its catalogues by key. What one call answers may steer the next: the CST from
 * AplicarDebitosProprios is the previous CST of the following call, and TrocaPaginaRPS says what
 * becomes of the typed line before totals and preview are refreshed.
 */
#include "nfse/editor/store/regras_cadastro_rps.h"

#include "nfse/rps/core/calculo_nfse.h"
#include "nfse/rps/core/destinatario_rtc.h"
#include "nfse/rps/store/leitura_rps.h"
#include "nfse/rps/store/linha_rps_banco.h"
#include "platform/db/errors.h"
#include "platform/db/memory_table.h"
#include "tax/rtc/core/calculo_rtc.h"

namespace nfse {

namespace msg = mensagens_cadastro_rps;
using platform::db::CachedTable;
using platform::db::MemoryTable;

namespace {

// The same names are used to read the catalogue and to write the master, so a column listed here
// has to exist in both.
const QStringList kColunasTomadorExterior{"NFSE_TOM_EXT_PAIS",        "NFSE_TOM_EXT_NIF",
                                          "NFSE_TOM_EXT_NOME",        "NFSE_TOM_EXT_POSTAL",
                                          "NFSE_TOM_EXT_CIDADE",      "NFSE_TOM_EXT_REGIAO",
                                          "NFSE_TOM_EXT_LOGRADOURO",  "NFSE_TOM_EXT_NUMERO",
                                          "NFSE_TOM_EXT_COMPLEMENTO", "NFSE_TOM_EXT_BAIRRO"};

// A master without rows reads as empty text, which spares the callers a check before looking at
// row 0.
QString Texto(const CachedTable& m, const char* coluna) {
    return m.RowCount() ? TextoDaLinha(TLinhaTabelaRPS(m, 0), QLatin1String(coluna)) : QString();
}

// A catalogue's row by its key, or -1.
int Linha(MemoryTable& t, const char* chave, const QVariant& valor) {
    return t.Find({QLatin1String(chave)}, {valor});
}

}  // namespace

TVisibilidadeServicoRPS VisibilidadeServicoRPS(const QString& ACodigoNacional) {
    const QString codigo = ACodigoNacional.trimmed();
    TVisibilidadeServicoRPS v;
    v.ColunasBemLocado = CodigoLocacaoBensMoveis(codigo);
    v.PaginaEvento = CodigoServicoEvento(codigo);
    v.PaginaCondominio = codigo == QLatin1String("990501");
    v.ControlesImobiliarios = CodigoOperacaoImobiliaria(codigo);
    // Derived from the two flags above, so it has to come after them: "990501" opens the page
    // without the real-estate controls, "990301" opens it with them.
    v.PaginaImoveis = v.ControlesImobiliarios || v.PaginaCondominio;
    return v;
}

TVisibilidadePaginasRPS VisibilidadePaginasRPS(TSessaoRPSFireDAC& ASessao,
                                               bool AExibirDocumentosAjuste) {
    TVisibilidadePaginasRPS v;
    const CachedTable& m = ASessao.Mestre();
    // Without a master row every page stays hidden, even when the caller asks for the adjustment
    // documents.
    if (m.RowCount() == 0)
        return v;
    // Export alone shows both foreign pages. The scan below only turns flags on, so data left in
    // the columns keeps a page visible after export goes back to "N".
    const bool exportacao = Texto(m, "NFSE_COMEX_EXPORTACAO").trimmed() == QLatin1String("S");
    v.TomadorExterior = v.ComercioExterior = exportacao;
    const QStringList campos = m.Fields();
    for (int c = 0; c < campos.size(); ++c) {
        const QVariant valor = m.ValueAt(0, c);
        if (valor.isNull())
            continue;
        const QString& nome = campos[c];
        if (nome.startsWith(QLatin1String("NFSE_TOM_EXT_"))) {
            const QString t = valor.toString().trimmed();
            // For the foreign taker a "0" counts as not filled in, just like blank text.
            if (!t.isEmpty() && t != QLatin1String("0"))
                v.TomadorExterior = true;
        } else if (nome.startsWith(QLatin1String("NFSE_COMEX_")) &&
                   nome != QLatin1String("NFSE_COMEX_EXPORTACAO")) {
            // Money is tested by its value, since a zero amount would still give non-blank text;
            // other types count as soon as their text is not blank. The export flag is left out of
            // this branch because its "N" would otherwise show the page.
            if (valor.metaType() == QMetaType::fromType<Currency>()
                    ? !valor.value<Currency>().IsZero()
                    : !valor.toString().trimmed().isEmpty())
                v.ComercioExterior = true;
        }
    }
    v.DocumentosAjuste =
        AExibirDocumentosAjuste || ASessao.Conjunto(TConjuntoRPS::DocumentosAjuste).RowCount() > 0;
    return v;
}

// Without details the answer is a fixed list of six and the origin is ignored. With details it
// starts from all sixteen captions and takes away those that do not apply to the origin.
QStringList ColunasDocumentosAjusteVisiveis(bool ADetalhes, int AOrigemAtual) {
    if (!ADetalhes)
        return {QStringLiteral("Tipo de ajuste"),         QStringLiteral("Origem"),
                QString::fromUtf8("Número do documento"), QStringLiteral("Chave do DF-e"),
                QStringLiteral("Total do documento"),     QStringLiteral("Valor aplicado")};
    QStringList todas{QStringLiteral("Tipo de ajuste"),
                      QStringLiteral("Origem"),
                      QString::fromUtf8("Número do documento"),
                      QStringLiteral("Valor aplicado"),
                      QStringLiteral("Total do documento"),
                      QString::fromUtf8("Descrição do ajuste"),
                      QString::fromUtf8("Emissão"),
                      QString::fromUtf8("Competência"),
                      QStringLiteral("Tipo de chave"),
                      QString::fromUtf8("Descrição da chave"),
                      QStringLiteral("Chave do DF-e"),
                      QString::fromUtf8("Município emissor"),
                      QString::fromUtf8("Descrição do documento"),
                      QStringLiteral("CPF/CNPJ do fornecedor"),
                      QStringLiteral("NIF do fornecedor"),
                      QStringLiteral("Nome do fornecedor")};
    // Removal goes by caption text, so a name given here must match the list above letter for
    // letter, accents included; one that does not match removes nothing.
    const auto tirar = [&todas](std::initializer_list<const char*> nomes) {
        for (const char* n : nomes)
            todas.removeAll(QString::fromUtf8(n));
    };
    // Origin 1 keeps the key columns and loses the number and description; other non-zero origins
    // do the reverse; 0 keeps both groups.
    if (AOrigemAtual == 1)
        tirar({"Número do documento", "Descrição do documento"});
    else if (AOrigemAtual != 0)
        tirar({"Tipo de chave", "Descrição da chave", "Chave do DF-e"});
    // Only origin 2 shows the issuing municipality. The column counts are therefore 15 for origin
    // 0, 13 for 1, 13 for 2 and 12 for 3.
    if (AOrigemAtual != 2)
        tirar({"Município emissor"});
    return todas;
}

QString TextoBotaoDetalhesAjuste(bool ADetalhes) {
    return ADetalhes ? msg::kResumir : msg::kDetalhes;
}

QString IndicadorDestinatarioRTC(TSessaoRPSFireDAC& ASessao) {
    return IndicadorDestinatarioLido(Texto(ASessao.Mestre(), "NFSE_IND_DEST"));
}

bool DebitosPropriosCalculados(const QString& ACST) {
    const QString cst = ACST.trimmed();
    return cst == QLatin1String("01") || cst == QLatin1String("02");
}

QString AplicarDebitosProprios(TSessaoRPSFireDAC& ASessao, const QString& ACSTAnterior) {
    CachedTable& m = ASessao.Mestre();
    if (m.RowCount() == 0)
        return {};
    const QString cst = Texto(m, "NFSE_CST_PISCOFINS").trimmed();
    const auto moeda = [](Currency c) { return QVariant::fromValue(c); };
    // Zeroes only on leaving a computing CST. From "07" to "07" nothing is touched, so debits
    // typed by the user survive; from "01" to "02" the zeros are overwritten just below.
    if (DebitosPropriosCalculados(ACSTAnterior) && cst != ACSTAnterior.trimmed()) {
        m.SetValue(0, QStringLiteral("NFSE_PIS_PROPRIO"), moeda(Currency()));
        m.SetValue(0, QStringLiteral("NFSE_COFINS_PROPRIO"), moeda(Currency()));
    }
    // A base of 1000 with rates 0.65 and 3.005 gives 6.50 of PIS and 30.05 of COFINS.
    if (DebitosPropriosCalculados(cst)) {
        const TLinhaTabelaRPS rps(m, 0);
        const Currency base = MoedaDaLinha(rps, QStringLiteral("NFSE_BASE_PISCOFINS"));
        m.SetValue(
            0, QStringLiteral("NFSE_PIS_PROPRIO"),
            moeda(AplicarPercentual(base, MoedaDaLinha(rps, QStringLiteral("NFSE_ALIQ_PIS")))));
        m.SetValue(
            0, QStringLiteral("NFSE_COFINS_PROPRIO"),
            moeda(AplicarPercentual(base, MoedaDaLinha(rps, QStringLiteral("NFSE_ALIQ_COFINS")))));
    }
    // To be kept by the caller and passed as ACSTAnterior next time; otherwise the change of CST
    // goes unnoticed and computed debits stay.
    return cst;
}

void RecalcularTotaisRPS(TSessaoRPSFireDAC& ASessao) {
    ASessao.AplicarTotais(CalcularValoresNFSe(ASessao.LerEntradaTotais()));
}

// The checks run in a fixed order and the first that applies gives the label; only when none does
// is the calculation reached.
QString PreviaRTC(TSessaoRPSFireDAC& ASessao, bool ALinhaEmDigitacao) {
    const CachedTable& m = ASessao.Mestre();
    if (m.RowCount() == 0)
        return {};
    const TLinhaTabelaRPS rps(m, 0);
    // Comes before everything else, so an authorised note never reaches AtualizarRTC, not even
    // while a line is being typed.
    if (!rps.Valor(QStringLiteral("ID_NFSE")).isNull())
        return msg::kAutorizada;
    if (ALinhaEmDigitacao)
        return msg::kLinhaEmDigitacao;
    const platform::base::TDateTime competencia =
        DataHoraDaLinha(rps, QStringLiteral("DTHR_COMPETENCIA"));
    if (!(competencia > 0) || ASessao.Conjunto(TConjuntoRPS::Itens).RowCount() == 0)
        return msg::kAguardandoDados;
    // The recipient is checked only when the reform is in force on the competence date and the
    // indicator is not "0". Its message is returned as it is, without the "aguardando correcao"
    // prefix.
    if (tax::RTCVigente(platform::base::TDateTimeToDateTime(competencia)) &&
        IndicadorDestinatarioRTC(ASessao) != QLatin1String("0")) {
        const QString falha = ValidarDestinatarioRTC(LerDestinatarioRTC(rps));
        if (!falha.isEmpty())
            return falha;
    }
    // A failed calculation becomes label text instead of an exception, since data still being
    // typed is often incomplete.
    try {
        return ASessao.AtualizarRTC();
    } catch (const std::exception& e) {
        return msg::kAguardandoCorrecao + platform::db::ErrorText(e);
    }
}

void EscolherServicoRPS(TSessaoRPSFireDAC& ASessao, int ALinha, int AProduto) {
    CachedTable& itens = ASessao.Conjunto(TConjuntoRPS::Itens);
    // A product of zero or less clears the column to null, which the line checks read as no
    // service chosen.
    itens.SetValue(ALinha, QStringLiteral("ID_PRODUTO"),
                   AProduto > 0 ? QVariant(AProduto) : QVariant());
    MemoryTable& servicos = ASessao.Catalogo(TCatalogoRPS::crServicos);
    const int s = Linha(servicos, "PROD_IDPRODUTO", AProduto);
    // A product that is not in the list leaves the line's value as it was.
    if (s >= 0)
        itens.SetValue(
            ALinha, QStringLiteral("VALOR_SERVICO"),
            servicos.ValueAt(s, servicos.FieldIndex(QStringLiteral("PROD_VLRUNITARIO"))));
}

void AposGravarLinhaRPS(TSessaoRPSFireDAC& ASessao, int ALinha) {
    CachedTable& m = ASessao.Mestre();
    // A classification already on the master is never replaced, so the first posted line whose
    // service has one decides it.
    if (m.RowCount() == 0 || !Texto(m, "NFSE_CCLASSTRIB").trimmed().isEmpty())
        return;
    const QVariant produto =
        ASessao.Conjunto(TConjuntoRPS::Itens).Value(ALinha, QStringLiteral("ID_PRODUTO"));
    MemoryTable& servicos = ASessao.Catalogo(TCatalogoRPS::crServicos);
    const int s = Linha(servicos, "PROD_IDPRODUTO", produto);
    if (s < 0)
        return;
    const QString classificacao =
        servicos.ValueAt(s, servicos.FieldIndex(QStringLiteral("CCLASSTRIB"))).toString().trimmed();
    // A service without classification leaves the master empty, and a later line can still fill
    // it.
    if (!classificacao.isEmpty())
        m.SetValue(0, QStringLiteral("NFSE_CCLASSTRIB"), classificacao);
}

QString ConferirLinhaParaNovaRPS(TSessaoRPSFireDAC& ASessao, int ALinha) {
    if (ALinha < 0)
        return {};
    const CachedTable& itens = ASessao.Conjunto(TConjuntoRPS::Itens);
    // The service is asked for before the value. A null product converts to 0 and is caught here
    // too.
    if (itens.Value(ALinha, QStringLiteral("ID_PRODUTO")).toInt() <= 0)
        return msg::kSelecioneServico;
    // Tests for null, not for zero: a typed value of 0.00 is accepted.
    if (itens.Value(ALinha, QStringLiteral("VALOR_SERVICO")).isNull())
        return msg::kInformeValor;
    return {};
}

TTrocaPaginaRPS TrocaPaginaRPS(TSessaoRPSFireDAC& ASessao, int ALinhaEmDigitacao) {
    if (ALinhaEmDigitacao < 0)
        return TTrocaPaginaRPS::tpSemLinha;
    const CachedTable& itens = ASessao.Conjunto(TConjuntoRPS::Itens);
    const bool servico = itens.Value(ALinhaEmDigitacao, QStringLiteral("ID_PRODUTO")).toInt() > 0;
    const bool valor = !itens.Value(ALinhaEmDigitacao, QStringLiteral("VALOR_SERVICO")).isNull();
    // Both present posts the line; exactly one keeps it so that nothing typed is lost; neither
    // means the line is still blank and can be dropped.
    if (servico && valor)
        return TTrocaPaginaRPS::tpGravar;
    return servico || valor ? TTrocaPaginaRPS::tpManter : TTrocaPaginaRPS::tpDescartar;
}

void PreencherMunicipioDestinatarioRPS(TSessaoRPSFireDAC& ASessao, int AMunicipio) {
    CachedTable& m = ASessao.Mestre();
    m.SetValue(0, QStringLiteral("DEST_COD_MUNICIPIO"),
               AMunicipio > 0 ? QVariant(AMunicipio) : QVariant());
    MemoryTable& municipios = ASessao.Catalogo(TCatalogoRPS::crMunicipios);
    // When the code is not in the list, only the code changes; city and state keep their contents.
    const int l = Linha(municipios, "CID_CODIBGE", AMunicipio);
    if (l < 0)
        return;
    m.SetValue(0, QStringLiteral("DEST_CIDADE"),
               municipios.ValueAt(l, municipios.FieldIndex(QStringLiteral("CID_DESCRICAO"))));
    m.SetValue(0, QStringLiteral("DEST_UF"),
               municipios.ValueAt(l, municipios.FieldIndex(QStringLiteral("CID_UF"))));
}

void ReutilizarTomadorExteriorRPS(TSessaoRPSFireDAC& ASessao, int ARPSAnterior) {
    MemoryTable& tomadores = ASessao.Catalogo(TCatalogoRPS::crTomadoresExterior);
    const int l = Linha(tomadores, "ID_RPS", ARPSAnterior);
    if (l < 0)
        return;
    // Empty columns are copied as well, so nothing of a taker entered before remains mixed with
    // the reused one.
    for (const QString& c : kColunasTomadorExterior)
        ASessao.Mestre().SetValue(0, c, tomadores.ValueAt(l, tomadores.FieldIndex(c)));
}

}  // namespace nfse
