#pragma once

// Fixtures of the MDF-e writer tests: a road manifest of layout 3.00 with every group this step
// writes filled with valid data, the process-wide time zone held on the state rule, and the
// golden files beside the tests.

#include <QDate>
#include <QFile>
#include <QRegularExpression>
#include <QTime>

#include "bo_caminhos.h"
#include "platform/base/date_time.h"
#include "transport/mdfe/library/model/core/mdfe.h"
#include "transport/testing/fuso_horario_pcn_teste.h"

namespace transport::mdfe::teste {

using transport::teste::FusoHorarioPCN;

inline platform::base::TDateTime Momento(int ano, int mes, int dia, int h, int m, int s) {
    return platform::base::DateTimeToTDateTime(QDate(ano, mes, dia), QTime(h, m, s));
}

// A manifest of a carrier of Sao Paulo, road, one loading municipality, one state crossed, one
// driver; identification and issuer complete; code 123.
inline void PreencherManifesto(TMDFe& m) {
    m.infMDFe().versao = 3.0;
    TIde& ide = m.Ide();
    ide.cUF = 35;
    ide.tpAmb = TFxTipoAmbiente::taHomologacao;
    ide.tpEmit = TTpEmitenteMDFe::teTransportadora;
    ide.tpTransp = TTransportadorMDFe::ttNenhum;
    ide.modelo = QStringLiteral("58");
    ide.serie = 1;
    ide.nMDF = 4567;
    ide.cMDF = 123;
    ide.modal = TModalMDFe::moRodoviario;
    ide.dhEmi = Momento(2026, 3, 2, 10, 30, 0);
    ide.tpEmis = TFxTipoEmissao::teNormal;
    ide.procEmi = TFxProcessoEmissao::peAplicativoContribuinte;
    ide.verProc = QStringLiteral("BackOffice 1.0");
    ide.UFIni = QStringLiteral("SP");
    ide.UFFim = QStringLiteral("PR");
    TinfMunCarregaCollectionItem& mun = ide.infMunCarrega().New();
    mun.cMunCarrega = 3550308;
    mun.xMunCarrega = QStringLiteral("Sao Paulo");

    Temit& e = m.Emit();
    e.CNPJCPF = QStringLiteral("11222333000181");
    e.IE = QStringLiteral("110.042.490.114");
    e.xNome = QStringLiteral("TRANSPORTES TESTE LTDA");
    TenderEmit& a = e.enderEmit();
    a.xLgr = QStringLiteral("Rua das Flores");
    a.nro = QStringLiteral("100");
    a.xBairro = QStringLiteral("Centro");
    a.cMun = 3550308;
    a.xMun = QStringLiteral("Sao Paulo");
    a.CEP = 1001000;
    a.UF = QStringLiteral("SP");

    TveicTracao& v = m.rodo().veicTracao();
    v.placa = QStringLiteral("ABC1D23");
    v.tara = 8000;
    v.capKG = 20000;
    v.tpRod = TTipoRodado::trTruck;
    v.tpCar = TTipoCarroceria::tcFechada;
    v.UF = QStringLiteral("SP");
    TcondutorCollectionItem& c = v.condutor().New();
    c.xNome = QStringLiteral("JOSE DA SILVA");
    c.CPF = QStringLiteral("12345678909");
}

// Access keys of documents of the same issuer, March 2026, series 1, code 12345678, with their
// check digits.
inline const QString kChaveCTe1 = QStringLiteral("35260311222333000181570010000000011123456786");
inline const QString kChaveCTe2 = QStringLiteral("35260311222333000181570010000000021123456783");
inline const QString kChaveNFe = QStringLiteral("35260311222333000181550010000000011123456789");
inline const QString kChaveMDFe = QStringLiteral("35260311222333000181580010000000091123456788");

inline platform::base::Currency Quantidade(qint64 milesimos) {
    return platform::base::Currency::FromRaw(milesimos * 10);
}

// The partial delivery of a CT-e carried by air: 4 of 10 units, for the NF-e kChaveNFe.
inline void EntregaParcial(TinfCTeCollectionItem& c) {
    c.infEntregaParcial().qtdTotal = Quantidade(10000);
    c.infEntregaParcial().qtdParcial = Quantidade(4000);
    c.indPrestacaoParcial = TIndicadorEx::tieSim;
    c.infNFePrestParcial().New().chNFe = kChaveNFe;
}

// A payment of the ANTT group: one component of that kind and value, paid on term in one
// instalment of the same value due on 2026-04-01.
inline TinfPagCollectionItem& PagamentoAPrazo(TinfPagCollection& lista, TComp tipo,
                                              platform::base::Currency valor) {
    TinfPagCollectionItem& p = lista.New();
    TCompCollectionItem& comp = p.Comp().New();
    comp.tpComp = tipo;
    comp.vComp = valor;
    p.vContrato = valor;
    p.indPag = TIndPag::ipPrazo;
    TInfPrazoCollectionItem& parcela = p.infPrazo().New();
    parcela.nParcela = 1;
    parcela.dVenc = Momento(2026, 4, 1, 0, 0, 0);
    parcela.vParcela = valor;
    return p;
}

// A payment of the ANTT group paid at sight by PIX ("pix@teste.com.br") to the payer nome of
// the CNPJ 11222333000181: one freight component of the contract's value.
inline TinfPagCollectionItem& PagamentoAVista(TinfPagCollection& lista, const QString& nome,
                                              platform::base::Currency valor) {
    TinfPagCollectionItem& p = lista.New();
    p.xNome = nome;
    p.CNPJCPF = QStringLiteral("11222333000181");
    TCompCollectionItem& frete = p.Comp().New();
    frete.tpComp = TComp::tcFrete;
    frete.vComp = valor;
    p.vContrato = valor;
    p.indPag = TIndPag::ipVista;
    p.infBanc().PIX = QStringLiteral("pix@teste.com.br");
    return p;
}

// A toll device of the supplier of CNPJ 11222333000181 of that value, paid by pagador (null: no
// payer).
inline TdispCollectionItem& ValePedagio(TvalePed& vale, const char* pagador,
                                        platform::base::Currency valor) {
    TdispCollectionItem& d = vale.disp().New();
    d.CNPJForn = QStringLiteral("11222333000181");
    if (pagador)
        d.CNPJPg = QString::fromLatin1(pagador);
    d.vValePed = valor;
    return d;
}

// One unloading municipality with one CT-e and its totals: the least a carrier's manifest
// carries.
inline void PreencherDocumentos(TMDFe& m) {
    TinfMunDescargaCollectionItem& mun = m.infDoc().infMunDescarga().New();
    mun.cMunDescarga = 4106902;
    mun.xMunDescarga = QStringLiteral("Curitiba");
    mun.infCTe().New().chCTe = kChaveCTe1;
    m.tot().qCTe = 1;
    m.tot().vCarga = Quantidade(1000000);
    m.tot().cUnid = TUnidMed::uKG;
    m.tot().qCarga = Quantidade(1000000);
}

// A paper note of a manifest of layout 1.00: CNPJ 11222333000181 of SP, number 4321 of series
// 3, issued on 2026-02-28, of 99.99, without PIN.
inline void PreencherNotaEmPapel(TinfNFCollectionItem& nf) {
    nf.CNPJ = QStringLiteral("11222333000181");
    nf.UF = QStringLiteral("SP");
    nf.nNF = 4321;
    nf.serie = 3;
    nf.dEmi = Momento(2026, 2, 28, 0, 0, 0);
    nf.vNF = Quantidade(99990);
}

// The groups after the documents, every one filled: two insurance entries, the product of a
// full load, two seals, two authorised parties, additional information and the technician.
inline void PreencherFechamento(TMDFe& m) {
    TSegCollectionItem& s1 = m.seg().New();
    s1.respSeg = TRspSegMDFe::rsEmitente;
    s1.xSeg = QStringLiteral("SEGURADORA TESTE SA");
    s1.CNPJ = QStringLiteral("11222333000181");
    s1.nApol = QStringLiteral("AP-2026-1");
    s1.aver().New().nAver = QStringLiteral("AV1");
    s1.aver().New().nAver = QStringLiteral("AV2");
    s1.aver().New().nAver = QStringLiteral("AV3");
    TSegCollectionItem& s2 = m.seg().New();
    s2.respSeg = TRspSegMDFe::rsTomadorServico;
    s2.CNPJCPF = QStringLiteral("12345678909");
    s2.xSeg = QStringLiteral("OUTRA SEGURADORA");
    s2.CNPJ = QStringLiteral("11.222.333/0001-81");

    TprodPred& p = m.prodPred();
    p.tpCarga = TCarga::tcCargaGeral;
    p.xProd = QStringLiteral("Pecas automotivas");
    p.cEAN = QStringLiteral("7891234567895");
    p.NCM = QStringLiteral("87089990");
    p.infLocalCarrega().CEP = 1001000;
    p.infLocalDescarrega().latitude = -18.9;
    p.infLocalDescarrega().longitude = -48.2;

    m.lacres().New().nLacre = QStringLiteral("LM01");
    m.lacres().New().nLacre = QStringLiteral("LM02");
    m.autXML().New().CNPJCPF = QStringLiteral("11222333000181");
    m.autXML().New().CNPJCPF = QStringLiteral("123.456.789-09");
    m.infAdic().infAdFisco = QStringLiteral("Fisco");
    m.infAdic().infCpl = QStringLiteral("Entregar em horario comercial");
    TinfRespTec& r = m.infRespTec();
    r.CNPJ = QStringLiteral("11222333000181");
    r.xContato = QStringLiteral("Suporte Tecnico");
    r.email = QStringLiteral("suporte@teste.com.br");
    r.fone = QStringLiteral("1133334444");
}

// The modal groups, each setting its modal in the identification. An air group without the
// flight date.
inline void PreencherAereo(TMDFe& m) {
    m.Ide().modal = TModalMDFe::moAereo;
    Taereo& a = m.aereo();
    a.nac = QStringLiteral("PR");
    a.matr = QStringLiteral("ABC123");
    a.nVoo = QStringLiteral("AB1234");
    a.cAerEmb = QStringLiteral("SBGR");
    a.cAerDes = QStringLiteral("SBCT");
}

// A waterway group of both layouts with that many loading terminals and one entry of every
// other list.
inline void PreencherAquav(TMDFe& m, int terminais) {
    m.Ide().modal = TModalMDFe::moAquaviario;
    Taquav& a = m.aquav();
    a.CNPJAgeNav = QStringLiteral("11222333000181");
    a.irin = QStringLiteral("IRIN123");
    a.tpEmb = QStringLiteral("01");
    a.cEmbar = QStringLiteral("EMB01");
    a.xEmbar = QStringLiteral("NAVIO TESTE");
    a.nViagem = QStringLiteral("2026");
    a.cPrtEmb = QStringLiteral("BRSSZ");
    a.cPrtDest = QStringLiteral("BRPNG");
    a.prtTrans = QStringLiteral("Porto de Itajai");
    a.tpNav = TTipoNavegacao::tnCabotagem;
    for (int i = 1; i <= terminais; ++i) {
        TinfTermCarregCollectionItem& t = a.infTermCarreg().New();
        t.cTermCarreg = QStringLiteral("T%1").arg(i);
        t.xTermCarreg = QStringLiteral("Terminal %1").arg(i);
    }
    a.infTermDescarreg().New() = {QStringLiteral("D1"), QStringLiteral("Terminal Sul")};
    a.infEmbComb().New() = {QStringLiteral("C01"), QStringLiteral("BALSA 1")};
    a.infUnidCargaVazia().New() = {QStringLiteral("CONT1"), TUnidCarga::ucContainer};
    a.infUnidTranspVazia().New() = {QStringLiteral("BALSA2"), TUnidTransp::utRodoReboque};
    a.MMSI = QStringLiteral("123456789");
}

// A rail group with that train prefix, no release time, and two wagons, the second without
// weights.
inline void PreencherFerrov(TMDFe& m, const char* prefixo) {
    m.Ide().modal = TModalMDFe::moFerroviario;
    Tferrov& f = m.ferrov();
    f.xPref = QString::fromLatin1(prefixo);
    f.xOri = QStringLiteral("ABC");
    f.xDest = QStringLiteral("XYZ");
    f.qVag = 2;
    TvagCollectionItem& v1 = f.vag().New();
    v1.pesoBC = Quantidade(12500);
    v1.pesoR = Quantidade(10250);
    v1.tpVag = QStringLiteral("HFE");
    v1.serie = QStringLiteral("123");
    v1.nVag = 45678;
    v1.nSeq = 1;
    v1.TU = Quantidade(60000);
    TvagCollectionItem& v2 = f.vag().New();
    v2.serie = QStringLiteral("124");
    v2.nVag = 45679;
    v2.TU = Quantidade(55500);
}

// A golden file of the writer tests.
inline QByteArray LerTestdata(const QString& nome) {
    QFile f(bo_caminhos::MDFE_XML_ESPERADOS() + QLatin1Char('/') + nome);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

// A hand-indented XML text as the writer serialises it: no blanks between elements, no comments.
inline QString Compactar(const QString& xml) {
    QString s = xml;
    s.remove(QRegularExpression(QStringLiteral("<!--.*?-->"),
                                QRegularExpression::DotMatchesEverythingOption));
    s.replace(QRegularExpression(QStringLiteral(">\\s+<")), QStringLiteral("><"));
    return s.trimmed();
}

// The text of the first element of that name, from its start tag to its end tag.
inline QString Trecho(const QString& xml, const QString& tag) {
    const qsizetype ini = xml.indexOf(QLatin1Char('<') + tag + QLatin1Char('>'));
    const QString fim = QStringLiteral("</") + tag + QLatin1Char('>');
    const qsizetype f = xml.indexOf(fim, ini);
    if (ini < 0 || f < 0)
        return QString();
    return xml.mid(ini, f + fim.size() - ini);
}

}  // namespace transport::mdfe::teste
