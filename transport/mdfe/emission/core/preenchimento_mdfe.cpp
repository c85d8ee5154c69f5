/*
 * Turns a stored manifest, held as column-to-value rows, into the MDF-e document object. Small
 * readers fetch one column each and normalise it to trimmed text, a code, an amount or a date.
 * PreencherMDFeArmazenado then runs once from top to bottom, and later steps read what earlier
 * ones set: the issuer code picks which documents are loaded, their number decides whether a
 * payment group exists, and that group copies from the totals. Lists are filled by appending, so a
 * second run on the same document would double them.
 */
#include "transport/mdfe/emission/core/preenchimento_mdfe.h"

#include "platform/base/recusa.h"
#include "transport/ciot/operacao/core/operacao_ciot.h"
#include "transport/mdfe/emission/core/registros_emissao_mdfe.h"
#include "transport/mdfe/manifesto/core/textos_mdfe.h"

#include <QDateTime>

namespace transport {

using platform::base::Currency;
using platform::base::ERecusa;
namespace msg = mensagens_emissao_mdfe;
using namespace mdfe;

namespace {

// A column missing from the row yields an invalid QVariant, so it reads like a stored null: empty
// text, 0 from toInt, and true from isNull.
QVariant V(const TLinhaMDFe& l, const char* c) {
    return l.value(QString::fromLatin1(c));
}
QString Txt(const TLinhaMDFe& l, const char* c) {
    return V(l, c).toString();
}
QString Trim(const TLinhaMDFe& l, const char* c) {
    return Txt(l, c).trimmed();
}
// Keeps ASCII digits only; QChar::isDigit would also accept the digits of other scripts. Text
// without digits gives an empty string, which callers test for.
QString Digitos(const QString& t) {
    QString r;
    for (QChar ch : t)
        if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9'))
            r += ch;
    return r;
}
// A code column: the stored integer, or -1 when empty or not a number.
int Codigo(const TLinhaMDFe& l, const char* c) {
    const QVariant v = V(l, c);
    if (v.isNull())
        return -1;
    bool ok = false;
    // The conversion goes through text, so an integer column and a string such as " 3 " both give
    // 3, while "3.5" fails and gives -1. That -1 lies outside every range Posicao accepts.
    const int n = v.toString().trimmed().toInt(&ok);
    return ok ? n : -1;
}
Currency Moeda(const TLinhaMDFe& l, const char* c) {
    const QVariant v = V(l, c);
    // An amount already held as Currency is returned untouched, which keeps it exact; only other
    // types pass through double and are rounded half to even.
    if (v.metaType() == QMetaType::fromType<Currency>())
        return v.value<Currency>();
    return v.isNull() ? Currency() : Currency::FromDoubleBankers(v.toDouble());
}
// Tare and capacities are whole numbers in the document: half away from zero.
int Inteiro(const TLinhaMDFe& l, const char* c) {
    // Raw counts ten-thousandths, so the division brings back units: 1234.5 rounds to 1235, Raw is
    // 12350000 and the result is 1235. Rounding must come first, because integer division alone
    // would cut the fraction off.
    return static_cast<int>(Moeda(l, c).RoundHalfAwayFromZero(0).Raw() / 10000);
}
platform::base::TDateTime DataHora(const TLinhaMDFe& l, const char* c) {
    const QVariant v = V(l, c);
    // 0 stands for "no date" here, both for a null column and for a value that does not convert;
    // the trip start below relies on it.
    if (v.isNull())
        return 0;
    const QDateTime d = v.toDateTime();
    return d.isValid() ? platform::base::DateTimeToTDateTime(d) : 0;
}
// A value inside 0..n-1 as the enumeration's member; otherwise the field keeps its default.
template <class E>
void Posicao(E& campo, int valor, int n) {
    // The bounds check comes before the cast, so -1 from Codigo or a code beyond the list never
    // becomes an enumeration value. The stored code must equal the member's position, and n must
    // follow the enumeration when it grows.
    if (valor >= 0 && valor < n)
        campo = static_cast<E>(valor);
}
// Makes " abc-1d23 " into "ABC1D23". Spaces inside the plate are kept, since only the ends are
// trimmed.
QString Placa(const QString& p) {
    return p.trimmed().remove(QLatin1Char('-')).toUpper();
}

// The columns of a vehicle's plate, tare and capacities in kg and m³.
struct TColunasVeiculo {
    // These are column names, not values; the pointers are not owned and the callers pass string
    // literals, which outlive the call.
    const char* Placa;
    const char* Tara;
    const char* CapacidadeKG;
    const char* CapacidadeM3;
};
// Shared by the tractor and the trailers, whose rows hold the same data under different column
// names. A missing weight becomes 0, because Moeda turns null into a zero amount.
void PlacaEPesos(TveiculoMDFe& Veiculo, const TLinhaMDFe& l, const TColunasVeiculo& c) {
    Veiculo.placa = Placa(Txt(l, c.Placa));
    Veiculo.tara = Inteiro(l, c.Tara);
    Veiculo.capKG = Inteiro(l, c.CapacidadeKG);
    Veiculo.capM3 = Inteiro(l, c.CapacidadeM3);
}

void PreencherUnidades(const QList<TUnidadeTransporteArmazenada>& unidades,
                       TinfUnidTranspCTeCollection& destino) {
    // Mirrors the stored nesting: each transport unit brings its own seals and its cargo units,
    // and each cargo unit its own seals. The identifier column differs between the levels,
    // ID_IDENTIFICACAO for transport and ID_IDENTIFICADOR for cargo.
    for (const TUnidadeTransporteArmazenada& u : unidades) {
        TinfUnidTranspCollectionItem& t = destino.New();
        t.qtdRat = Moeda(u.Linha, "QUANTIDADE");
        Posicao(t.tpUnidTransp, Codigo(u.Linha, "ID_TIPO"), 7);
        t.idUnidTransp = Trim(u.Linha, "ID_IDENTIFICACAO");
        for (const TLinhaMDFe& l : u.Lacres)
            t.lacUnidTransp().New().nLacre = Trim(l, "ID_LACRE");
        for (const TUnidadeCargaArmazenada& c : u.Cargas) {
            TinfUnidCargaCollectionItem& k = t.infUnidCarga().New();
            k.qtdRat = Moeda(c.Linha, "QUANTIDADE");
            Posicao(k.tpUnidCarga, Codigo(c.Linha, "ID_TIPO"), 4);
            k.idUnidCarga = Trim(c.Linha, "ID_IDENTIFICADOR");
            for (const TLinhaMDFe& l : c.Lacres)
                k.lacUnidCarga().New().nLacre = Trim(l, "ID_LACRE");
        }
    }
}

// The documents of an unloading place as the group's items, each with its key and units; their
// number.
template <class TLista, class TItem>
int PreencherDocumentos(const QList<TDocumentoArmazenado>& Documentos, TLista& Itens,
                        QString TItem::*Chave) {
    // The pointer to member lets one body serve CT-e and NF-e items, whose key fields have
    // different names. Units are filled through the same item reference, so they land under the
    // document just added.
    for (const TDocumentoArmazenado& doc : Documentos) {
        TItem& item = Itens.New();
        item.*Chave = Trim(doc.Linha, "ID_CHAVE");
        PreencherUnidades(doc.Unidades, item.infUnidTransp());
    }
    return static_cast<int>(Documentos.size());
}

int CEPLotacao(const TLinhaMDFe& cab, const char* coluna) {
    const QString t = Trim(cab, coluna);
    const QString d = Digitos(t);
    // Reached only for text that is not blank, since the caller skips blank columns; "-" for
    // example is refused here instead of turning into CEP 0.
    if (d.isEmpty())
        throw ERecusa(msg::kCEPSemDigitos.arg(QString::fromLatin1(coluna)));
    // Nine digits at most, as 999999999 still fits an int while ten digits may overflow and make
    // toInt return 0. "01310-100" becomes 1310100, the leading zero being lost in the number.
    return d.left(9).toInt();
}

}  // namespace

// Lower-case letters are dropped, not raised: "12.3Ab-4" gives "123A4". A caller that wants them
// kept must convert to upper case first.
QString DocumentoMDFe(const QString& Texto) {
    QString r;
    for (QChar ch : Texto)
        if ((ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) ||
            (ch >= QLatin1Char('A') && ch <= QLatin1Char('Z')))
            r += ch;
    return r;
}

void PreencherMDFeArmazenado(const TManifestoArmazenado& M, TMDFe& MDFe) {
    const TLinhaMDFe& cab = M.Cabecalho;
    const TLinhaMDFe& emp = M.Empresa;
    // Decides two things further down: whether a transporter type is set, and whether the owner
    // group is required and filled.
    const bool terceiro = Trim(cab, "EMI_N_PROP") == QLatin1String("S");

    // Identification.
    TIde& ide = MDFe.Ide();
    ide.cUF = V(emp, "UF_IBGE").toInt();
    ide.tpAmb = M.TipoAmbiente.trimmed() == QLatin1String("P") ? TFxTipoAmbiente::taProducao
                                                               : TFxTipoAmbiente::taHomologacao;
    // The raw code is kept beside the enumeration because the document loop tests it. With a code
    // other than 0 or 1, tpEmit keeps its default and no documents are loaded at all.
    const int emitente = Codigo(cab, "ID_TIPO_EMITENTE");
    Posicao(ide.tpEmit, emitente, 2);
    ide.modelo = QStringLiteral("58");
    ide.serie = V(cab, "ID_SERIE").toInt();
    ide.nMDF = V(cab, "ID_MDFE").toInt();
    ide.cMDF = 0;  // drawn by the writer
    ide.dhEmi = DataHora(cab, "DATAHORA_EMISSAO");
    const platform::base::TDateTime inicio = DataHora(cab, "DATAHORA_INICIO_VIAGEM");
    // Without a start date the field is left alone, so it keeps the default of the document
    // instead of being overwritten with 0.
    if (inicio > 0)
        ide.dhIniViagem = inicio;
    Posicao(ide.modal, Codigo(cab, "ID_MODALIDADE"), 4);
    const int forma = Codigo(cab, "ID_FORMA_EMISSAO");
    if (forma == 0)
        ide.tpEmis = TFxTipoEmissao::teNormal;
    else if (forma == 1)
        ide.tpEmis = TFxTipoEmissao::teContingencia;
    if (terceiro) {
        const QVariant t = V(cab, "ID_TIPO_TRANSPORTADOR");
        bool ok = false;
        int tipo = t.toString().trimmed().toInt(&ok);
        // A blank or non-numeric type is read as 9, which sets ttNenhum explicitly. A number
        // outside 0, 1, 2 and 9 changes nothing. CIOTObrigatorioMDFe later reads this field for
        // own-cargo issuers.
        if (!ok)
            tipo = 9;
        if (tipo == 0)
            ide.tpTransp = TTransportadorMDFe::ttETC;
        else if (tipo == 1)
            ide.tpTransp = TTransportadorMDFe::ttTAC;
        else if (tipo == 2)
            ide.tpTransp = TTransportadorMDFe::ttCTC;
        else if (tipo == 9)
            ide.tpTransp = TTransportadorMDFe::ttNenhum;
    }
    ide.procEmi = TFxProcessoEmissao::peAplicativoContribuinte;
    ide.verProc = QStringLiteral("1.0");
    ide.UFIni = Trim(cab, "ID_UF_INICIAL");
    ide.UFFim = Trim(cab, "ID_UF_FINAL");
    for (const TLinhaMDFe& l : M.Percurso)
        ide.infPercurso().New().UFPer = Trim(l, "ID_UF");
    for (const TLinhaMDFe& l : M.Carregamento) {
        TinfMunCarregaCollectionItem& c = ide.infMunCarrega().New();
        c.cMunCarrega = V(l, "ID_MUNICIPIO").toInt();
        c.xMunCarrega = Txt(l, "MUNICIPIO");
    }

    // Issuer.
    Temit& e = MDFe.Emit();
    // DocumentoMDFe rather than Digitos, because a CNPJ may contain letters; the registration on
    // the next line is reduced to digits.
    e.CNPJCPF = DocumentoMDFe(Trim(emp, "EMP_CNPJCPF"));
    e.IE = Digitos(Trim(emp, "EMP_INSCESTRG"));
    e.xNome = Trim(emp, "EMP_RAZAOSOCIAL");
    e.xFant = Trim(emp, "EMP_NOMEFANTASIA");
    TenderEmit& end = e.enderEmit();
    end.xLgr = Trim(emp, "EMP_ENDERECO");
    end.nro = Trim(emp, "EMP_NUMERO");
    end.xCpl = Trim(emp, "EMP_COMPLEMENTO");
    end.xBairro = Trim(emp, "EMP_BAIRRO");
    end.cMun = V(emp, "ID_CIDADES_IBGE").toInt();
    end.xMun = Trim(emp, "EMP_CIDADE");
    // Cut to nine digits so the number fits an int. Unlike the CEPs of the cargo places, an issuer
    // CEP without digits raises nothing and becomes 0.
    end.CEP = Digitos(Trim(emp, "EMP_CEP")).left(9).toInt();
    end.UF = Txt(emp, "EMP_UF");
    end.fone = Digitos(Txt(emp, "EMP_FONE"));
    end.email = Txt(emp, "EMP_EMAIL");

    // Road group, whatever the mode.
    Trodo& rodo = MDFe.rodo();
    TinfANTT& antt = rodo.infANTT();
    for (const TLinhaMDFe& l : M.CIOT) {
        TinfCIOTCollectionItem& c = antt.infCIOT().New();
        c.CIOT = Trim(l, "CIOT");
        // The length of this result matters later: ConferirCIOTDocumentoMDFe takes 11 characters
        // as a CPF and anything else as a CNPJ.
        c.CNPJCPF = NormalizarDocumentoCIOT(Txt(l, "CNPJ"));
    }
    for (const TLinhaMDFe& l : M.Contratantes)
        antt.infContratante().New().CNPJCPF = DocumentoMDFe(Trim(l, "CNPJ"));
    TveicTracao& tracao = rodo.veicTracao();
    tracao.cInt = Txt(cab, "VEICULO_CODIGO_INTERNO");
    tracao.RENAVAM = Txt(cab, "VEICULO_RENAVAN");
    PlacaEPesos(
        tracao, cab,
        {"VEICULO_PLACA", "VEICULO_TARA", "VEICULO_CAPACIDADE_KG", "VEICULO_CAPACIDADE_M3"});
    if (terceiro) {
        // Checked before the owner group is touched. Text without any digit counts as missing, so
        // it is refused just like an empty column.
        const QString ie = Digitos(Trim(cab, "EMI_N_PROP_IE"));
        if (ie.isEmpty())
            throw ERecusa(msg::kIEProprietario);
        Tprop& p = tracao.prop();
        p.CNPJCPF = DocumentoMDFe(Txt(cab, "EMI_N_PROP_CPF_CNPJ"));
        p.RNTRC = Digitos(Txt(cab, "EMI_N_PROP_RNTRC"));
        p.xNome = Trim(cab, "EMI_N_PROP_RZSOCIAL");
        p.IE = ie;
        p.UF = Txt(cab, "EMI_N_PROP_UF");
        Posicao(p.tpProp, Codigo(cab, "EMI_N_PROP_TIPO"), 3);
    }
    // Reads the tpEmit set during identification, so this must stay after it.
    if (ide.tpEmit == TTpEmitenteMDFe::teTransportadora)
        antt.RNTRC = Trim(cab, "VEICULO_RNTRC");
    Posicao(tracao.tpRod, Codigo(cab, "VEICULO_TIPO_RODADO"), 7);
    Posicao(tracao.tpCar, Codigo(cab, "VEICULO_TIPO_CARROCERIA"), 6);
    tracao.UF = Trim(cab, "VEICULO_UF");
    for (const TLinhaMDFe& l : M.Condutores) {
        TcondutorCollectionItem& c = tracao.condutor().New();
        c.xNome = Trim(l, "NOME");
        c.CPF = Digitos(Trim(l, "ID_CPF"));
    }
    for (const TLinhaMDFe& l : M.Reboques) {
        TveicReboqueCollectionItem& r = rodo.veicReboque().New();
        r.cInt = Trim(l, "INTT");
        r.RENAVAM = Trim(l, "RENAVAN");
        PlacaEPesos(r, l, {"PLACA", "TARA", "CAPKG", "CAPM3"});
        // The trailer's ID_TIPO_RODADO holds its body type.
        Posicao(r.tpCar, Codigo(l, "ID_TIPO_RODADO"), 6);
        r.UF = Trim(l, "UF");
    }
    for (const TLinhaMDFe& l : M.Pedagios) {
        // valePed is reached only from inside the loop, so a manifest without toll rows never
        // touches that group.
        TdispCollectionItem& d = antt.valePed().disp().New();
        d.CNPJForn = DocumentoMDFe(Trim(l, "CNPJFORN"));
        d.CNPJPg = DocumentoMDFe(Trim(l, "CNPJPG"));
        d.nCompra = Trim(l, "NCOMPRA");
        d.vValePed = Moeda(l, "VALOR");
    }

    // Documents by unloading municipality.
    int documentos = 0;
    int qCTe = 0;
    int qNFe = 0;
    for (const TDescarregamentoArmazenado& d : M.Descarregamentos) {
        TinfMunDescargaCollectionItem& mun = MDFe.infDoc().infMunDescarga().New();
        mun.cMunDescarga = V(d.Linha, "ID_CIDADES_IBGE").toInt();
        mun.xMunDescarga = Trim(d.Linha, "CIDADE_NOME");
        // Only the list that matches the issuer code is read; rows stored in the other list are
        // ignored and not counted.
        if (emitente == 0) {
            const int n = PreencherDocumentos(d.CTe, mun.infCTe(), &TinfCTeCollectionItem::chCTe);
            qCTe += n;
            documentos += n;
        } else if (emitente == 1) {
            const int n = PreencherDocumentos(d.NFe, mun.infNFe(), &TinfNFeCollectionItem::chNFe);
            qNFe += n;
            documentos += n;
        }
    }

    // Totals.
    Ttot& tot = MDFe.tot();
    tot.qCTe = qCTe;
    tot.qNFe = qNFe;
    tot.vCarga = Moeda(cab, "TOTF_VLR_TOT_MERCADORIA");
    tot.qCarga = Moeda(cab, "TOTF_PES_BRUTO");
    Posicao(tot.cUnid, Codigo(cab, "TOTF_COD_UNIDADE"), 6);

    for (const TLinhaMDFe& l : M.Lacres)
        MDFe.lacres().New().nLacre = Trim(l, "LACRE");

    for (const TSeguroArmazenado& s : M.Seguros) {
        TSegCollectionItem& seg = MDFe.seg().New();
        Posicao(seg.respSeg, Codigo(s.Linha, "ID_RESPONSAVEL"), 2);
        seg.CNPJCPF = DocumentoMDFe(Txt(s.Linha, "ID_CNPJCPF"));
        seg.xSeg = Trim(s.Linha, "NOME");
        seg.CNPJ = DocumentoMDFe(Txt(s.Linha, "CNPJ"));
        seg.nApol = Trim(s.Linha, "APOLICE");
        for (const QString& a : s.Averbacoes)
            seg.aver().New().nAver = a.trimmed();
    }

    TprodPred& prod = MDFe.prodPred();
    Posicao(prod.tpCarga, Codigo(cab, "PRODPRED_TPCARGA"), 12);
    prod.xProd = Trim(cab, "PRODPRED_XPROD");
    prod.cEAN = Trim(cab, "PRODPRED_CEAN");
    prod.NCM = Digitos(Trim(cab, "PRODPRED_NCM"));

    // Payment: a road manifest of one document.
    if (documentos == 1 && ide.modal == TModalMDFe::moRodoviario) {
        // Needs the modal, the document count and tot.vCarga, so this block must stay below the
        // totals.
        TinfPagCollectionItem& pag = antt.infPag().New();
        // With several contractors the last row is taken. The empty test is required, because
        // last() on an empty list is invalid.
        pag.CNPJCPF = M.Contratantes.isEmpty() ? QString()
                                               : DocumentoMDFe(Trim(M.Contratantes.last(), "CNPJ"));
        pag.vContrato = tot.vCarga;
        pag.indPag = TIndPag::ipVista;
        pag.infBanc().codBanco = Trim(emp, "BANCO");
        pag.infBanc().codAgencia = Trim(emp, "AGENCIA");
        TCompCollectionItem& comp = pag.Comp().New();
        comp.tpComp = TComp::tcFrete;
        comp.vComp = tot.vCarga;
    }

    // The blank test keeps an absent CEP from being refused by CEPLotacao, and leaves the place
    // group untouched.
    if (!Trim(cab, "PRODPRED_CEP_CARR").isEmpty())
        prod.infLocalCarrega().CEP = CEPLotacao(cab, "PRODPRED_CEP_CARR");
    if (!Trim(cab, "PRODPRED_CEP_DESC").isEmpty())
        prod.infLocalDescarrega().CEP = CEPLotacao(cab, "PRODPRED_CEP_DESC");

    MDFe.infAdic().infCpl = Trim(cab, "INF_ADIC_CONTRIBUINTE");
    MDFe.infAdic().infAdFisco = Trim(cab, "INF_ADIC_FISCO");

    for (const TLinhaMDFe& l : M.Autorizados)
        MDFe.autXML().New().CNPJCPF = DocumentoMDFe(Trim(l, "N_DOC"));
}

}  // namespace transport
