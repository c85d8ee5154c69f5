/*
 * Turns the CT-e editor's header values into decisions and leaves the acting to the caller:
 * lookups and lists of field names are returned, and nothing here touches a widget. Stored codes
 * become drop-down text and back through one shared table, and EstadoTelaCTe reads the values
 * through a callback to derive what is enabled, visible and required. The clearing functions say
 * which fields a new choice empties. The save runs caller-supplied steps in a fixed order, where
 * any check may stop it by throwing before the writing step begins.
 */
#include "transport/cte/editor/core/regras_cte_editor.h"

#include "platform/base/recusa.h"

#include <QRegularExpression>

namespace transport {

using platform::base::Currency;
using platform::base::ERecusa;

namespace {

// Reads the literal as UTF-8, which the accented labels need; a Latin-1 reading would show two
// wrong characters for each accented letter.
QString U(const char* texto) {
    return QString::fromUtf8(texto);
}

// These two fields break the common pattern: the situation has two-digit codes, and the service
// type has a list that depends on the model. They are compared by these constants throughout the
// file.
const QString kSituacao = QStringLiteral("ID_SITUACAO_TRIBUTARIA");
const QString kTipoServico = QStringLiteral("ID_TIPO_SERVICO");

// The first name is apart from the other three, which are alternatives to one another. A change of
// purpose clears the four together, while CamposLimposPorSubstituicaoCTe deals with the
// alternatives alone.
const QStringList kChavesSubstituicao = {
    QStringLiteral("CHAVE_CTE_SUBSTITUICAO"), QStringLiteral("CHAVE_CTE_SUBSTITUICAO_EMITIDO"),
    QStringLiteral("CHAVE_CTE_SUBSTITUICAO_NFE"), QStringLiteral("CHAVE_CTE_SUBSTITUICAO_ANULADO")};
const QStringList kAnulacao = {QStringLiteral("CHAVE_CTE_ANULACAO"),
                               QStringLiteral("CHAVE_CTE_ANULACAO_DATA_EMISSAO")};
const QString kComplementar = QStringLiteral("CHAVE_CTE_COMPLEMENTAR");

// The code of an item: the whole number before the hyphen.
std::optional<int> CodigoDoTexto(const QString& Item, int Largura) {
    bool ok = false;
    // The cut must match the code's width: "41 - ICMS" gives 41 at width 2 but 4 at width 1. A
    // wider cut on a one-digit item is harmless only because trimming removes the space.
    const int codigo = Item.left(Largura).trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return codigo;
}

// Items of the situation list start with two digits, such as "00" or "91"; the other lists start
// with one.
int LarguraCodigo(const QString& Campo) {
    return Campo == kSituacao ? 2 : 1;
}

}  // namespace

const QVector<TCampoCodificadoCTe>& CamposCodificadosCTe() {
    // Built on the first call and kept for the life of the program, so the references and pointers
    // handed out stay valid. It copies the file-level name constants, so do not call it from a
    // static initialiser in another source file, where they may not exist yet.
    static const QVector<TCampoCodificadoCTe> campos = {
        {QStringLiteral("ID_MODELO"), U("*Modelo do CT-e"), {U("0 - CTe"), U("1 - CTeOS")}},
        {QStringLiteral("ID_MODAL"), U("*Modal"), {U("0 - Rodoviário"), U("1 - Aéreo")}},
        {kTipoServico, U("*Tipo do Serviço"), ItensTipoServicoCTe(0)},
        {QStringLiteral("ID_FINALIDADE_EMISSAO"),
         U("*Finalidade Emissão"),
         {U("0 - CT-e Normal"), U("1 - CT-e de Complemento de Valores"),
          U("2 - CT-e de Anulação de Valores"), U("3 - CT-e de Substituição")}},
        {QStringLiteral("ID_FORMA_EMISSAO"),
         U("*Forma Emissão"),
         {U("0 - Normal"), U("1 - SVCSP")}},
        {QStringLiteral("ID_FORMA_PAGAMENTO"),
         U("*Forma de Pagamento"),
         {U("0 - Pago"), U("1 - A Pagar"), U("2 - Outros")}},
        {QStringLiteral("ID_REMETENTE_TIPO"),
         U("*Remetente Tipo"),
         {U("0 - Com Remetente"), U("1 - Sem Remetente: Redespacho Intermediário")}},
        {QStringLiteral("ID_EXPEDIDOR_TIPO"),
         U("*Expedidor Tipo"),
         {U("0 - Com Expedidor"), U("1 - Sem Expedidor")}},
        {QStringLiteral("ID_RECEBEDOR_TIPO"),
         U("*Recebedor Tipo"),
         {U("0 - Com Recebedor"), U("1 - Sem Recebedor")}},
        {QStringLiteral("ID_DESTINATARIO_TIPO"),
         U("*Destinatário Tipo"),
         {U("0 - Com Destinatário"), U("1 - Sem Destinatário: Redespacho Intermediário")}},
        {QStringLiteral("ID_TOMADOR_TIPO"),
         U("*Tomador Tipo"),
         {U("0 - Remetente"), U("1 - Expedidor"), U("2 - Recebedor"), U("3 - Destinatário"),
          U("4 - Outros")}},
        {QStringLiteral("ID_ENTREGA_TIPO_DATA"),
         U("*Previsao de Data"),
         {U("0 - Sem data definida"), U("1 - Na data"), U("2 - Até a data"),
          U("3 - A partir da data"), U("4 - No período")}},
        {QStringLiteral("ID_ENTREGA_TIPO_HORA"),
         U("*Previsao de Hora"),
         {U("0 - Sem hora definida"), U("1 - No horário"), U("2 - Até o horário"),
          U("3 - A partir do horário"), U("4 - No intervalo de tempo")}},
        {kSituacao, U("*Código da Situação Tributária"), ItensSituacaoTributariaCTe()},
        {QStringLiteral("ID_LOTACAO"), QString(), {}},
    };
    return campos;
}

// Linear search by exact, case-sensitive name. The result points into the static table, so the
// caller must not delete it, and an unknown field gives null.
const TCampoCodificadoCTe* CampoCodificadoCTe(const QString& Campo) {
    for (const TCampoCodificadoCTe& c : CamposCodificadosCTe())
        if (c.Campo == Campo)
            return &c;
    return nullptr;
}

QStringList ItensTipoServicoCTe(int Modelo) {
    // Any model other than 1, including an unknown one, gets the list of 0 to 4. The two lists
    // share no code, so a code stored under one model finds no item under the other.
    if (Modelo == 1)
        return {U("5 - Transporte de Pessoas"), U("6 - Transporte de Valores"),
                U("7 - Excesso de Bagagem")};
    return {U("0 - Normal"), U("1 - SubContração"), U("2 - Redespacho"),
            U("3 - Redespacho intermediário"), U("4 - Multimodal")};
}

QStringList ItensSituacaoTributariaCTe() {
    // The codes have gaps, so an item's position says nothing about its code and lookups must
    // compare the leading digits. Keep two digits on new items, or the two-character read breaks.
    return {U("00 - Tributação normal do ICMS"),
            U("20 - Tributação com redução de BC do ICMS"),
            U("40 - ICMS isenção"),
            U("41 - ICMS não tributado"),
            U("51 - ICMS diferido"),
            U("60 - ICMS cobrado anteriomente por substituição tributária"),
            U("90 - ICMS outros"),
            U("91 - ICMS devido à UF de origem da prestação, quanto diferente da UF..."),
            U("99 - Simples Nacional")};
}

QStringList ItensUnidadeMedidaCTe() {
    // Codes must run from 1 without gaps and in this order, because TextoListaCodificadaCTe uses
    // the code minus one as the index.
    return {U("1 - M3"),      U("2 - KG"),     U("3 - TON"),
            U("4 - UNIDADE"), U("5 - LITROS"), U("6 - MMBTU")};
}

QStringList ItensResponsavelSeguroCTe() {
    // Same rule as the unit list: the position must equal the code minus one.
    return {U("1 - Remetente"),    U("2 - Expedidor"),        U("3 - Recebedor"),
            U("4 - Destinatário"), U("5 - Emitente do CT-e"), U("6 - Tomador do Serviço")};
}

// Text without a leading number gives null just like a blank choice, so the caller cannot tell the
// two apart. "41 - ICMS não tributado" gives 41 for the situation field.
QVariant CodigoDoItemCTe(const QString& Campo, const QString& Item) {
    if (Item.trimmed().isEmpty())
        return {};
    const std::optional<int> codigo = CodigoDoTexto(Item, LarguraCodigo(Campo));
    if (!codigo)
        return {};
    return *codigo;
}

// The result has three meanings: an item's text to show, an empty string to clear the drop-down,
// and nullopt to leave it alone. Callers must test for nullopt before reading the text.
std::optional<QString> TextoDoCodigoCTe(const QString& Campo, const QVariant& Valor, int Modelo) {
    const QString texto = Valor.isNull() ? QString() : Valor.toString().trimmed();
    if (texto.isEmpty())
        return QString();
    bool ok = false;
    const int codigo = texto.toInt(&ok);
    if (!ok)
        return std::nullopt;
    // Tested before the table lookup, so 9 clears even a field the table does not know. The
    // situation field is excepted because its codes have two digits; there 9 matches no item and
    // ends as nullopt.
    if (codigo == 9 && Campo != kSituacao)
        return QString();
    // Answered before the model is considered, so it holds for model 1 too. The text differs from
    // the list item in spelling, but CodigoDoItemCTe still reads it back as 1 from its first
    // character.
    if (Campo == kTipoServico && codigo == 1)
        return U("1 - SubContratação");
    const TCampoCodificadoCTe* c = CampoCodificadoCTe(Campo);
    if (!c)
        return std::nullopt;
    // The table holds the service types of model 0, so the list for the requested model has to be
    // fetched here.
    const QStringList itens = Campo == kTipoServico ? ItensTipoServicoCTe(Modelo) : c->Itens;
    for (const QString& item : itens)
        if (CodigoDoTexto(item, LarguraCodigo(Campo)) == codigo)
            return item;
    return std::nullopt;
}

// Finds the item by position instead of reading its digits: 2 in the unit list gives index 1, "2 -
// KG". With six items, 8 is out of range and comes back as "8".
QString TextoListaCodificadaCTe(const QStringList& Itens, const QVariant& Valor) {
    bool ok = false;
    const int codigo = Valor.toString().trimmed().toInt(&ok);
    if (ok && codigo >= 1 && codigo <= Itens.size())
        return Itens.at(codigo - 1);
    return Valor.isNull() ? QString() : Valor.toString();
}

// Zero is a real choice in these fields, so a missing value cannot be read as 0 by default. Null,
// blank and non-numeric values take SemValor; the number itself is not checked against any list.
int CodigoCTe(const QVariant& Valor, int SemValor) {
    if (Valor.isNull())
        return SemValor;
    bool ok = false;
    const int codigo = Valor.toString().trimmed().toInt(&ok);
    return ok ? codigo : SemValor;
}

TICMSHabilitadoCTe ICMSHabilitadoCTe(const QVariant& Situacao) {
    // Passes 0 as the fallback, so an empty situation behaves like 00 and enables the base, rate
    // and amount. With the usual 9 nothing would be enabled.
    const int cst = CodigoCTe(Situacao, 0);
    TICMSHabilitadoCTe h;
    h.BaseAliquotaValor = cst == 0 || cst == 20 || cst == 60 || cst == 90 || cst == 91;
    // Reduction implies the base group, since 20, 90 and 91 also appear in the line above. The
    // same goes for credit with 60 and 90; keep that when adding a code.
    h.Reducao = cst == 20 || cst == 90 || cst == 91;
    h.Credito = cst == 60 || cst == 90;
    return h;
}

QStringList CamposICMSZeradosCTe() {
    return {QStringLiteral("VL_PERC_REDUCAO_BC"), QStringLiteral("VL_BC_ICMS"),
            QStringLiteral("VL_ALIQUOTA_ICMS"), QStringLiteral("VL_ICMS"),
            QStringLiteral("VL_CRED_ICMS_OUT_PRES")};
}

// Recomputes the whole state from scratch on each call and stores nothing, so call it again after
// a header value changes. Valor must be callable and should give a null variant for a field
// without a value.
TEstadoTelaCTe EstadoTelaCTe(const TLerValorCTe& Valor) {
    TEstadoTelaCTe e;
    // A missing or unreadable value reads as 9, which matches none of the codes tested below, so
    // it leaves the related fields disabled.
    const auto codigo = [&](const char* campo) {
        return CodigoCTe(Valor(QString::fromLatin1(campo)));
    };
    const auto texto = [&](const char* campo) {
        return Valor(QString::fromLatin1(campo)).toString().trimmed();
    };
    // Passing the same flag that enables a field keeps the two in step: a disabled field is not
    // demanded, so the user is not asked for something that cannot be typed.
    const auto exigir = [&](bool condicao, const char* campo) {
        if (condicao)
            e.Obrigatorios << QString::fromLatin1(campo);
    };
    e.Obrigatorios << QStringLiteral("ID_CFOP");

    const int data = codigo("ID_ENTREGA_TIPO_DATA");
    // Types 1 to 3 need one date and type 4 needs both ends of a period. Type 0 and the fallback 9
    // fall outside the range and ask for none.
    e.DataInicioHabilitada = data >= 1 && data <= 4;
    e.DataFimHabilitada = data == 4;
    e.RotuloDataInicio = data == 4 ? QStringLiteral("*Inicio") : QStringLiteral("*Data");
    exigir(e.DataInicioHabilitada, "ENTREGA_DATA_INICIO");
    exigir(e.DataFimHabilitada, "ENTREGA_DATA_FINAL");
    const int hora = codigo("ID_ENTREGA_TIPO_HORA");
    e.HoraInicioHabilitada = hora >= 1 && hora <= 4;
    e.HoraFimHabilitada = hora == 4;
    e.RotuloHoraInicio = hora == 4 ? QStringLiteral("*Inicio") : QStringLiteral("*Hora");
    exigir(e.HoraInicioHabilitada, "ENTREGA_HORA_INICIO");
    exigir(e.HoraFimHabilitada, "ENTREGA_HORA_FINAL");

    // The taker works the other way round from the parties below: it is enabled by code 4, whereas
    // they are enabled by code 0.
    e.TomadorOutrosHabilitado = codigo("ID_TOMADOR_TIPO") == 4;
    exigir(e.TomadorOutrosHabilitado, "ID_TOMADOR_OUTROS");
    e.RemetenteHabilitado = codigo("ID_REMETENTE_TIPO") == 0;
    e.DocumentosVisiveis = e.RemetenteHabilitado;
    exigir(e.RemetenteHabilitado, "ID_REMETENTE");
    // Depends on the pickup flag alone, not on the receiver type. The comparison is exact after
    // trimming, so a lower-case "s" counts as no.
    e.RecebedorDetalhesHabilitado = texto("RECEBEDOR_RETIRA") == QLatin1String("S");
    exigir(e.RecebedorDetalhesHabilitado, "RECEBEDOR_DETALHES");
    e.ExpedidorHabilitado = codigo("ID_EXPEDIDOR_TIPO") == 0;
    exigir(e.ExpedidorHabilitado, "ID_EXPEDIDOR");
    e.RecebedorHabilitado = codigo("ID_RECEBEDOR_TIPO") == 0;
    exigir(e.RecebedorHabilitado, "ID_RECEBEDOR");
    e.DestinatarioHabilitado = codigo("ID_DESTINATARIO_TIPO") == 0;
    exigir(e.DestinatarioHabilitado, "ID_DESTINATARIO");
    e.EntregaOutroHabilitado = e.DestinatarioHabilitado;
    // Both conditions are needed because an "S" may remain stored after the recipient is switched
    // off. These two flags add nothing to the required list.
    e.EntregaOutroDetalhesVisivel =
        e.EntregaOutroHabilitado && texto("ENTREGA_DESTINATARIO_OUTRO") == QLatin1String("S");

    const int finalidade = codigo("ID_FINALIDADE_EMISSAO");
    e.ChaveComplementarHabilitada = finalidade >= 1 && finalidade <= 3;
    e.PaginaComplementar = finalidade == 1;
    e.PaginaAnulacao = finalidade == 2;
    e.PaginaSubstituicao = finalidade == 3;
    e.PaginaSubcontratacao = codigo("ID_TIPO_SERVICO") == 1;
    e.ServicoOSVisivel = codigo("ID_MODELO") == 1;

    // Takes the raw value instead of the codigo lambda, since a missing situation must count as 0
    // here and not as 9.
    const TICMSHabilitadoCTe icms = ICMSHabilitadoCTe(Valor(kSituacao));
    e.BaseAliquotaValorICMS = icms.BaseAliquotaValor;
    e.ReducaoBC = icms.Reducao;
    e.CreditoOutorgado = icms.Credito;
    return e;
}

// Each case leaves out the group that its purpose uses, so moving from 3 to 1 keeps the
// complementary key and clears the other two groups. An unknown purpose clears nothing.
QStringList CamposLimposPorFinalidadeCTe(int Item) {
    switch (Item) {
        case 0:
            return QStringList{kComplementar} + kChavesSubstituicao + kAnulacao;
        case 1:
            return kChavesSubstituicao + kAnulacao;
        case 2:
            return QStringList{kComplementar} + kChavesSubstituicao;
        case 3:
            return QStringList{kComplementar} + kAnulacao;
        default:
            return {};
    }
}

QStringList CamposLimposPorTipoServicoCTe(int Tipo) {
    // Any other type clears the group, including the 9 that CodigoCTe gives for a missing value.
    if (Tipo == 1)
        return {};
    return {QStringLiteral("SUBCONTRATACAO_CNPJ"), QStringLiteral("SUBCONTRATACAO_IE"),
            QStringLiteral("SUBCONTRATACAO_UF"), QStringLiteral("SUBCONTRATACAO_RAZAOSOCIAL"),
            QStringLiteral("SUBCONTRATACAO_CHAVE")};
}

QStringList CamposLimposPorTipoParteCTe(const QString& CampoTipo, int Codigo) {
    // Handled first because its codes have the opposite sense: 0 to 3 name one of the four
    // parties, which makes the separate taker redundant, while 4 needs it. An out-of-range code
    // clears nothing.
    if (CampoTipo == QLatin1String("ID_TOMADOR_TIPO"))
        return Codigo >= 0 && Codigo <= 3 ? QStringList{QStringLiteral("ID_TOMADOR_OUTROS")}
                                          : QStringList{};
    if (Codigo != 1 || !CampoTipo.endsWith(QLatin1String("_TIPO")))
        return {};
    for (const char* parte : {"ID_REMETENTE", "ID_EXPEDIDOR", "ID_RECEBEDOR", "ID_DESTINATARIO"})
        if (CampoTipo == QString::fromLatin1(parte) + QStringLiteral("_TIPO"))
            return {QString::fromLatin1(parte)};
    return {};
}

// Does not look at the new type, so a change from 1 to 2 clears the date as well.
QStringList CamposLimposPorTipoEntregaCTe(const QString& CampoTipo) {
    if (CampoTipo == QLatin1String("ID_ENTREGA_TIPO_DATA"))
        return {QStringLiteral("ENTREGA_DATA_INICIO"), QStringLiteral("ENTREGA_DATA_FINAL")};
    if (CampoTipo == QLatin1String("ID_ENTREGA_TIPO_HORA"))
        return {QStringLiteral("ENTREGA_HORA_INICIO"), QStringLiteral("ENTREGA_HORA_FINAL")};
    return {};
}

QStringList CamposLimposPorSubstituicaoCTe(const QString& CampoDigitado) {
    QStringList alternativas = {QStringLiteral("CHAVE_CTE_SUBSTITUICAO_EMITIDO"),
                                QStringLiteral("CHAVE_CTE_SUBSTITUICAO_NFE"),
                                QStringLiteral("CHAVE_CTE_SUBSTITUICAO_ANULADO")};
    // removeOne both tests and removes: it fails for a name outside the three alternatives, and
    // otherwise leaves the two to be cleared. CHAVE_CTE_SUBSTITUICAO is no alternative, so typing
    // it clears nothing.
    if (!alternativas.removeOne(CampoDigitado))
        return {};
    return alternativas;
}

bool ChaveReferenciaValidadaCTe(const QString& Campo) {
    static const QStringList campos = {kComplementar,
                                       QStringLiteral("CHAVE_CTE_ANULACAO"),
                                       QStringLiteral("CHAVE_CTE_SUBSTITUICAO_EMITIDO"),
                                       QStringLiteral("CHAVE_CTE_SUBSTITUICAO_NFE"),
                                       QStringLiteral("SUBCONTRATACAO_CHAVE"),
                                       QStringLiteral("CHAVE_CTE_SUBSTITUICAO_ANULADO")};
    return campos.contains(Campo);
}

QString CidadeDoEstadoCTe(const QString& CampoUF) {
    // The city name cannot be built from the state name: "ENTREGA_OUTROUF" pairs with
    // "ENTREGA_OUTRO_CIDADE_IBGE", and one city name ends in "PRESTACA". Keep these spellings, as
    // they are matched exactly.
    static const QList<std::pair<QString, QString>> pares = {
        {QStringLiteral("ID_UF_EMISSAO"), QStringLiteral("ID_IBGE_CIDADE_EMISSAO")},
        {QStringLiteral("ID_UF_INICIO_PRESTACAO"),
         QStringLiteral("ID_IBGE_CIDADE_INICIO_PRESTACAO")},
        {QStringLiteral("ID_UF_TERMINO_PRESTACAO"),
         QStringLiteral("ID_IBGE_CIDADE_TERMINO_PRESTACA")},
        {QStringLiteral("ID_UF_MUN_ORIGEM_CALC_FRETE"),
         QStringLiteral("ID_IBGE_MUN_ORIGEM_CALC_FRETE")},
        {QStringLiteral("ID_UF_MUN_DESTINO_CALC_FRETE"),
         QStringLiteral("ID_IBGE_MUN_DESTINO_CALC_FRETE")},
        {QStringLiteral("ENTREGA_OUTROUF"), QStringLiteral("ENTREGA_OUTRO_CIDADE_IBGE")},
    };
    for (const auto& [uf, cidade] : pares)
        if (uf == CampoUF)
            return cidade;
    return {};
}

QString TipoCFOPDaFinalidadeCTe(int Item) {
    switch (Item) {
        case 0:
        case 1:
        case 3:
            return QStringLiteral("S");
        case 2:
            return QStringLiteral("E");
        default:
            return {};
    }
}

// An empty result means the key passed. The length alone decides: 43 characters give the message,
// while 44 and 45 do not.
QString ValidarChave(const QString& AChave) {
    if (AChave.size() < 44)
        return U(
            "A Chave de acesso digitada é inválida. Verifique se o número digitado contém "
            "ao menos 44 caracteres.");
    return {};
}

QString TextoCamposObrigatoriosCTe(const QString& Prefixo, const QStringList& Rotulos) {
    QStringList linhas;
    for (const QString& r : Rotulos)
        linhas << QString(r).remove(QLatin1Char('*')).trimmed();
    // Without this the prefix alone would come back, and a caller testing for empty text would
    // report missing fields.
    if (linhas.isEmpty())
        return {};
    return Prefixo + linhas.join(QStringLiteral("\r\n"));
}

void ValidarValoresCTe(const TDadosValidacaoCTe& Dados,
                       const std::function<void(const QString&, const QString&)>& Avisar) {
    // The warning comes before the checks that throw, so one save can show it and then be refused.
    // An empty Avisar silences it.
    if (Dados.TotalPrestacao != Dados.TotalReceber && Avisar)
        Avisar(QStringLiteral("Valores do CT-e"),
               U("O valor total da prestação de serviço difere do valor total a receber."));
    if (Dados.Modelo != 1 || !Dados.InformouTAF)
        return;
    const QString taf = Dados.TAF.trimmed();
    // A blank TAF passes even when InformouTAF is set, and the checks below still run. The test
    // counts characters after trimming.
    if (!taf.isEmpty() && taf.size() != 12)
        throw ERecusa(U("O TAF deve conter 12 dígitos."));
    if (Dados.DescricaoServico.trimmed().isEmpty())
        throw ERecusa(U("Informe a descrição do serviço de transporte."));
    // Zero is refused along with negative quantities.
    if (Dados.Quantidade <= Currency())
        throw ERecusa(U("Informe a quantidade de passageiros ou volumes."));
}

// Exceptions from any step pass through to the caller. Avisar may be empty, but the other
// callbacks are called without a test; Previa is needed only when TemClassificacao returns true.
void ExecutarGravacaoCTe(const TPassosGravacaoCTe& Passos) {
    Passos.ChecarObrigatorios();
    ValidarValoresCTe(Passos.DadosValidacao(), Passos.Avisar);
    // Both amounts start at zero, which is what Gravar receives when there is no classification.
    std::pair<Currency, Currency> debitos;
    if (Passos.TemClassificacao())
        debitos = Passos.Previa();
    // Set only after the checks and the preview, so a failure in those leaves the flag untouched.
    Passos.Gravando(true);
    try {
        Passos.Gravar(debitos.first, debitos.second);
    } catch (...) {
        // Without this a failed save would leave the flag on. The bare throw below keeps the
        // original exception type for the caller.
        Passos.Gravando(false);
        throw;
    }
    Passos.Gravando(false);
}

std::optional<Currency> ValorRegionalCTe(const QString& Texto) {
    // Accepts "12", "12,", "12,5", ",5" and "-1"; rejects an empty text, a lone minus and
    // "1.234,50". The pattern runs before Parse so that its stricter format decides, and being
    // static it is compiled once.
    static const QRegularExpression forma(QStringLiteral("^-?(\\d+(,\\d*)?|,\\d+)$"));
    const QString t = Texto.trimmed();
    if (!forma.match(t).hasMatch())
        return std::nullopt;
    return Currency::Parse(t);
}

// Checks run in order and the first failure throws: PIS, then COFINS, then the decimals of both.
// An empty text is refused, so a zero has to be typed.
std::pair<Currency, Currency> LerDebitosProprios(const QString& Pis, const QString& Cofins) {
    const std::optional<Currency> pis = ValorRegionalCTe(Pis);
    if (!pis || *pis < Currency())
        throw ERecusa(
            QStringLiteral("Informe o PIS proprio nao negativo; use zero se nao houver."));
    const std::optional<Currency> cofins = ValorRegionalCTe(Cofins);
    if (!cofins || *cofins < Currency())
        throw ERecusa(
            QStringLiteral("Informe a Cofins propria nao negativa; use zero se nao houver."));
    // Decimals beyond the cent, counted on the text so that a fifth one is not rounded away.
    const auto casas = [](const QString& texto) {
        const int virgula = texto.indexOf(QLatin1Char(','));
        if (virgula < 0)
            return 0;
        QString fracao = texto.mid(virgula + 1);
        // Trailing zeros do not count: "12,500" leaves "5" and counts 1, "5,00" counts 0, and
        // "0,005" counts 3 and is refused.
        while (fracao.endsWith(QLatin1Char('0')))
            fracao.chop(1);
        return int(fracao.size());
    };
    // Trimmed here because a trailing space would hide the zeros from the loop: "12,50 " would
    // count 3 instead of 1.
    if (casas(Pis.trimmed()) > 2 || casas(Cofins.trimmed()) > 2)
        throw ERecusa(
            QStringLiteral("Informe os debitos proprios com no maximo duas casas decimais."));
    return {*pis, *cofins};
}

bool ValorNegativoCTe(const QString& Texto) {
    // Goes straight to Parse without the pattern of ValorRegionalCTe, so the accepted formats are
    // those of Parse. Text it cannot read gives false, which means not negative rather than valid.
    const std::optional<Currency> v = Currency::Parse(Texto.trimmed());
    return v && *v < Currency();
}

}  // namespace transport
