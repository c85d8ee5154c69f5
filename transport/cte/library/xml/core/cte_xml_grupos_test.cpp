// The identification, complement and party groups of the CT-e writer: whole documents against
// files written by hand from the layout's tables, and the rules of each group.

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include "bo_caminhos.h"

#include "transport/cte/library/xml/core/cte_xml_writer.h"
#include "transport/testing/cte_escrita_teste.h"
#include "transport/testing/cte_exemplo.h"

namespace transport::cte {
namespace {

using teste::Momento;
using TE = dfe::TFxTipoEmissao;

// Checks the XML of the CT-e writer in two ways: whole documents or elements against expected
// files, and single rules through fragments and alerts. Each test fills a TCTe from a sample,
// changes the fields it is about, calls Escrever and then reads the returned text or the alerts of
// that writing. The fragments often include neighbouring tags, which pins the position of a group
// as well as its content. The 3.00 sample builds on the shared 4.00 one and the 2.00 sample on the
// 3.00 one, so a change to one reaches the next. Expected files may be indented freely, since
// white space between tags is removed here before comparing.
QString SemEspacosEntreTags(QString xml) {
    xml.replace(QRegularExpression(QStringLiteral(">\\s+<")), QStringLiteral("><"));
    return xml.trimmed();
}

QString Esperado(const char* arquivo) {
    QFile f(bo_caminhos::CTE_XML_ESPERADOS() + QLatin1Char('/') + QLatin1String(arquivo));
    // A file that cannot be opened gives a text with its path instead, so the comparison fails and
    // shows which file was wanted.
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("sem o arquivo ") + f.fileName();
    return SemEspacosEntreTags(QString::fromUtf8(f.readAll()));
}

using EscritaCTe = teste::EscritaCTeTeste;

// The sample of the 3.00 layout: contingency, a CT-e in homologation marked as global, a
// taker among the parties and a substitute taxpayer's registration.
void PreencherCTe300(TCTe& c) {
    teste::PreencherCTe(c);
    c.infCTe().versao = 3.0;
    TIde& i = c.ide();
    i.tpAmb = dfe::TFxTipoAmbiente::taHomologacao;
    // This kind of emission is one of the two that write the contingency time and reason, so both
    // are filled with it.
    i.tpEmis = TE::teContingencia;
    i.dhCont = Momento(2026, 3, 2, 9, 0);
    i.xJust = "FALHA DE COMUNICACAO COM A SEFAZ";
    i.indGlobalizado = dfe::TIndicador::tiSim;
    // An empty toma4 drops the third-party taker; the taker is then the one that toma03 names.
    i.toma4() = TToma4();
    i.toma03().Toma = TTomador::tmDestinatario;
    // The base sample also serves layout 4.00, so the government purchase and the advance payment
    // are reset for this older layout.
    i.gCompraGov() = dfe::TgCompraGovReduzido();
    i.tpPagAnt = dfe::TtpPagAnt::tpaNenhum;
    i.gPagAntecipado().refNFe.Clear();
    // Taken as a copy, because the next line replaces the whole complement and a reference would
    // then read the emptied text.
    const QString obs = c.Compl().xObs;
    c.Compl() = TCompl();
    c.Compl().xObs = obs;
    // A new TCompl would still write a schedule without date and time. Marking the date kind as
    // not informed is enough to drop the whole delivery group.
    c.Compl().Entrega().TipoData = TTipoDataPeriodo::tdNaoInformado;
    c.Emit().IEST = "222.222.222.222";
    c.Emit().CRT = TCRT::crtNenhum;
    // Default-constructed parties hold neither tax number nor name, and such parties are left out
    // of the document.
    c.exped() = TExped();
    c.receb() = TReceb();
    c.dest() = TDest();
}

// Starts from the 3.00 sample and changes only what differs, so the contingency time and reason
// set there carry over.
void PreencherCTe200(TCTe& c) {
    PreencherCTe300(c);
    c.infCTe().versao = 2.0;
    TIde& i = c.ide();
    i.tpAmb = dfe::TFxTipoAmbiente::taProducao;
    // Also a kind that writes the contingency time and reason, so the values inherited from the
    // 3.00 sample still appear.
    i.tpEmis = TE::teFSDA;
    i.forPag = TFormaPagamento::fpAPagar;
    // The reference has the CTe prefix before its 44 digits, so this sample covers a key given in
    // that form.
    i.refCTe = "CTe35260311222333000181670010000012351123456782";
    i.toma03().Toma = TTomador::tmRemetente;
    c.Emit().CRT = TCRT::crtSimplesNacional;
}

// Whole documents are kept as two hand-written files: the identification, complement and
// parties (<model>_<version>.xml), and the groups after the parties inside a <conteudo>
// element (<model>_<version>_conteudo.xml), put where the layout has them.
QString Conteudo(const char* arquivo) {
    // The wrapper gives the file a single root and does not belong to the document. Only the plain
    // tag is removed, so the files must write it without attributes.
    QString c = Esperado(arquivo);
    c.remove(QStringLiteral("<conteudo>"));
    c.remove(QStringLiteral("</conteudo>"));
    return c;
}

// Where the groups after the parties end: the CT-e OS's advance payment, which its layout
// holds last, or the end of infCte.
int FimDoConteudo(const QString& xml) {
    // The search starts at the end of ide because an ordinary CT-e has its advance payment inside
    // ide; found from the start, that one would put the content in the wrong place.
    const int pagamento = xml.indexOf(QStringLiteral("<tpPagAnt>"), xml.indexOf("</ide>"));
    return pagamento >= 0 ? pagamento : xml.indexOf(QStringLiteral("</infCte>"));
}

// The element named tag of the text (the first one).
QString Elemento(const QString& xml, const QString& tag) {
    // The opening tag is sought without its closing bracket, so one with attributes is found too.
    // A longer name with the same beginning would also match, and an inner element of the same
    // name would end the cut early, so the tag must be chosen with that in mind. A missing element
    // gives an empty string.
    const int ini = xml.indexOf(QLatin1Char('<') + tag);
    const QString fecha = QStringLiteral("</") + tag + QLatin1Char('>');
    const int fim = xml.indexOf(fecha, ini);
    return ini < 0 || fim < 0 ? QString() : xml.mid(ini, fim + fecha.size() - ini);
}

// One row of the whole-document test: the file with the outer parts, the file put inside it, and
// the function that fills the model both files describe. The function is a plain pointer, so a
// lambda with captures cannot be used.
struct CasoArquivo {
    const char* arquivo;
    const char* conteudo;  // the groups after the parties
    void (*preencher)(TCTe&);
};

TEST_F(EscritaCTe, WholeDocumentsMatchTheFilesOfTheLayout) {
    // The first four rows cover the document kinds of layout 4.00, the last two the older layouts.
    const CasoArquivo casos[] = {
        {"cte_400.xml", "cte_400_conteudo.xml", teste::PreencherCTe},
        {"cteos_400.xml", "cteos_400_conteudo.xml", teste::PreencherCTeOS},
        {"gtve_400.xml", "gtve_400_conteudo.xml", teste::PreencherGTVe},
        {"ctesimp_400.xml", "ctesimp_400_conteudo.xml", teste::PreencherCTeSimp},
        {"cte_300.xml", "cte_300_conteudo.xml", PreencherCTe300},
        {"cte_200.xml", "cte_200_conteudo.xml", PreencherCTe200},
    };
    for (const CasoArquivo& c : casos) {
        TCTe cte;
        c.preencher(cte);
        const QString escrito = Escrever(cte).trimmed();
        QString esperado = Esperado(c.arquivo);
        // Both pieces had their outer white space trimmed when read, so the join adds no
        // characters. The place is worked out on the text before the insertion.
        esperado.insert(FimDoConteudo(esperado), Conteudo(c.conteudo));
        int i = 0;
        // Finds the first differing character, so that a failure shows the text around it instead
        // of only two very long documents. If one text is the beginning of the other, i stops at
        // the shorter length.
        while (i < escrito.size() && i < esperado.size() && escrito[i] == esperado[i])
            ++i;
        EXPECT_EQ(escrito, esperado) << c.arquivo << " differs at " << i << ":\n"
                                     << escrito.mid(i - 80, 200).toStdString() << "\n"
                                     << esperado.mid(i - 80, 200).toStdString();
    }
}

TEST_F(EscritaCTe, ModalGroupsAndTheValuablesServiceMatchTheirFiles) {
    struct Caso {
        const char* arquivo;
        dfe::TModal modal;
    };
    const Caso casos[] = {{"modal_aereo.xml", dfe::TModal::mdAereo},
                          {"modal_aquav.xml", dfe::TModal::mdAquaviario},
                          {"modal_ferrov.xml", dfe::TModal::mdFerroviario},
                          {"modal_duto.xml", dfe::TModal::mdDutoviario},
                          {"modal_multimodal.xml", dfe::TModal::mdMultimodal}};
    for (const Caso& k : casos) {
        TCTe c;
        teste::PreencherCTeModal(c, k.modal);
        const QString xml = Escrever(c);
        // The modal code is written in the identification, outside infModal, so comparing that
        // element alone would not notice a wrong one.
        EXPECT_TRUE(xml.contains("<modal>" + dfe::ModalToStr(k.modal) + "</modal>"));
        // Compared as standard strings so that a failure prints readable text.
        EXPECT_EQ(Elemento(xml, "infModal").toStdString(), Esperado(k.arquivo).toStdString());
    }
    TCTe os;
    teste::PreencherCTeOSValores(os);
    const QString xml = Escrever(os);
    EXPECT_EQ(Elemento(xml, "infCTeNorm").toStdString(),
              Esperado("cteos_valores_norm.xml").toStdString());
    // The opening and closing tags are part of the fragment, so no other federal tax may stand
    // beside PIS.
    EXPECT_TRUE(xml.contains("<infTribFed><vPIS>5.20</vPIS></infTribFed>"));
}

TEST_F(EscritaCTe, SomeAlertsOfTheSampleDocuments) {
    TCTe c300;
    PreencherCTe300(c300);
    Escrever(c300);
    // An alert is one text made of id, tag, description and message, joined by bars. It must match
    // whole, so a changed description breaks these checks as surely as a changed message.
    EXPECT_TRUE(
        TemAlerta("#20|indGlobalizado|Indicador de CT-e Globalizado|A NT 2026.004 v1.02 "
                  "eliminou o CTe Globalizado, altere o valor para tiNao"));

    // The issuer with a CPF has no registration digits and gets no alert for it.
    TCTe simp;
    teste::PreencherCTeSimp(simp);
    Escrever(simp);
    // The id alone is tested, so no alert for this field may appear, whatever its message.
    for (const QString& a : Alertas())
        EXPECT_FALSE(a.startsWith("#099")) << a.toStdString();

    // A CNPJ issuer without digits in its registration: no IE, but the alert.
    TCTe c;
    teste::PreencherCTe(c);
    c.Emit().IE = "ISENTO";
    const QString xml = Escrever(c);
    EXPECT_FALSE(xml.contains("<IE>ISENTO</IE><IEST>"));
    EXPECT_TRUE(xml.contains("<CNPJ>11222333000181</CNPJ><xNome>"));
    EXPECT_TRUE(TemAlerta("#099|IE|Inscrição Estadual|Nenhum valor informado"));

    // The CT-e OS issuer always writes its registration.
    TCTe os;
    teste::PreencherCTeOS(os);
    os.Emit().IE.clear();
    // The empty tag stays between CNPJ and name here, whereas the CT-e above leaves the tag out.
    // The alert is the same in both.
    EXPECT_TRUE(Escrever(os).contains("<CNPJ>11222333000181</CNPJ><IE></IE><xNome>"));
    EXPECT_TRUE(TemAlerta("#099|IE|Inscrição Estadual|Nenhum valor informado"));
}

TEST_F(EscritaCTe, TakerGroupsOfCTeAndGTVe) {
    // A taker with only an IE gives both groups.
    TCTe c;
    teste::PreencherCTe(c);
    // A reference into the model: assigning a new TToma4 to it below resets the document's own
    // taker, also for the second case.
    TToma4& t = c.ide().toma4();
    t = TToma4();
    t.toma = TTomador::tmOutros;
    t.IE = "123456789110";
    QString xml = Escrever(c);
    // The missing tax number is written as fourteen zeros and the missing name as an empty tag
    // with an alert. The toma3 group stays beside toma4 with the sample's own value.
    EXPECT_TRUE(
        xml.contains("<toma3><toma>0</toma></toma3><toma4><toma>4</toma><CNPJ>"
                     "00000000000000</CNPJ><IE>123456789110</IE><xNome></xNome>"));
    EXPECT_TRUE(TemAlerta("#042|xNome|Razão social ou Nome|Nenhum valor informado"));

    // Neither IE nor name: only toma3.
    t = TToma4();
    xml = Escrever(c);
    EXPECT_TRUE(xml.contains("<toma3><toma>0</toma></toma3>"));
    EXPECT_FALSE(xml.contains("<toma4>"));

    // The GTV-e names them toma and tomaTerceiro; the taker keeps its name in homologation.
    TCTe g;
    teste::PreencherGTVe(g);
    g.ide().tpAmb = dfe::TFxTipoAmbiente::taHomologacao;
    TToma4& tg = g.ide().toma4();
    tg.toma = TTomador::tmOutros;
    tg.CNPJCPF = "46377222000129";
    tg.xNome = "TOMADOR DA GTVE";
    teste::Endereco(tg.enderToma(), "RUA A", "1", 3550308, "SAO PAULO", "SP", 1001000);
    xml = Escrever(g);
    // With a third-party taker the GTV-e writes only tomaTerceiro, while the CT-e above writes
    // both groups.
    EXPECT_FALSE(xml.contains("<toma><toma>"));
    EXPECT_TRUE(
        xml.contains("</dhChegadaDest><tomaTerceiro><toma>4</toma><CNPJ>46377222000129"
                     "</CNPJ><xNome>TOMADOR DA GTVE</xNome><enderToma>"));
}

TEST_F(EscritaCTe, RoutePercursoAndContingency) {
    TCTe os;
    teste::PreencherCTeOS(os);
    // Nine more states on top of those of the sample pass the limit of 10, so the sample must keep
    // at least two of its own.
    for (int i = 0; i < 9; ++i)
        os.ide().infPercurso().New().UFPer = "PR";
    Escrever(os);
    EXPECT_TRUE(TemAlerta(
        "#023|infPercurso||Número de ocorrências maior que o máximo permitido - Máximo 10"));
    // An open route of a CT-e OS writes nothing and is not checked.
    for (const QString& a : Alertas())
        EXPECT_FALSE(a.contains("MunIni") || a.contains("UFIni")) << a.toStdString();

    struct Caso {
        TE tipo;
        bool escreve;
    };
    // Only teContingencia and teFSDA write the contingency time and reason. The other four kinds
    // must leave them out even though the model has both filled.
    const Caso casos[] = {{TE::teNormal, false}, {TE::teContingencia, true}, {TE::teFSDA, true},
                          {TE::teSVCRS, false},  {TE::teSVCSP, false},       {TE::teDPEC, false}};
    for (const Caso& k : casos) {
        TCTe c;
        teste::PreencherCTe(c);
        c.ide().tpEmis = k.tipo;
        c.ide().dhCont = Momento(2026, 3, 2, 9, 0);
        // Five characters are below the minimum, so the text is written and reported. In the kinds
        // without contingency both the tags and the alert must be missing, which shows that the
        // field is not even checked there.
        c.ide().xJust = "CURTA";
        const QString xml = Escrever(c);
        EXPECT_EQ(xml.contains("<dhCont>2026-03-02T09:00:00-03:00</dhCont><xJust>CURTA</xJust>"),
                  k.escreve)
            << dfe::TipoEmissaoToStr(k.tipo).toStdString();
        EXPECT_EQ(TemAlerta("#058|xJust|Justificativa da entrada em contingência|Tamanho menor que "
                            "o mínimo permitido [CURTA]"),
                  k.escreve);
    }
}

TEST_F(EscritaCTe, GlobalIndicatorOnlyOnACTeOfLayout3Or4) {
    struct Caso {
        void (*preencher)(TCTe&);
        dfe::TIndicador indicador;
        bool escreve;
    };
    // Each row after the first changes one condition: the indicator, the document model or the
    // layout. An indicator set to tiNao is left out, not written as 0.
    const Caso casos[] = {
        {teste::PreencherCTe, dfe::TIndicador::tiSim, true},
        {teste::PreencherCTe, dfe::TIndicador::tiNao, false},
        {teste::PreencherCTeOS, dfe::TIndicador::tiSim, false},
        {PreencherCTe200, dfe::TIndicador::tiSim, false},
    };
    for (const Caso& k : casos) {
        TCTe c;
        k.preencher(c);
        c.ide().indGlobalizado = k.indicador;
        const QString xml = Escrever(c);
        // The fragment places the indicator between verProc and cMunEnv; the alert must come and
        // go together with the tag.
        EXPECT_EQ(xml.contains("</verProc><indGlobalizado>1</indGlobalizado><cMunEnv>"), k.escreve);
        EXPECT_EQ(TemAlerta("#20|indGlobalizado|Indicador de CT-e Globalizado|A NT 2026.004 v1.02 "
                            "eliminou o CTe Globalizado, altere o valor para tiNao"),
                  k.escreve);
    }
}

TEST_F(EscritaCTe, LaterTaxReformFieldsAreWrittenWhenFilled) {
    TCTe c;
    teste::PreencherCTe(c);
    c.ide().gMultaJuros().chCTeRef = "35260311222333000181570010000000991123456786";
    c.Emit().tpRegimeIBSCBS = dfe::TtpRegimeIBSCBS::trSNRegimeRegular;
    const QString xml = Escrever(c);
    // The closing tags in both fragments pin these fields as the last ones of ide and of emit.
    EXPECT_TRUE(
        xml.contains("</gPagAntecipado><gMultaJuros><chCTeRef>"
                     "35260311222333000181570010000000991123456786</chCTeRef>"
                     "</gMultaJuros></ide>"));
    EXPECT_TRUE(xml.contains("<CRT>3</CRT><tpRegimeIBSCBS>1</tpRegimeIBSCBS></emit>"));
}

TEST_F(EscritaCTe, ComplementIsLeftOutWhenEmpty) {
    TCTe c;
    teste::PreencherCTe(c);
    // A default schedule (no date, no time) is written: only the kinds "not informed" leave it
    // out.
    c.Compl() = TCompl();
    EXPECT_TRUE(Escrever(c).contains(
        "</ide><compl><Entrega><semData><tpPer>0</tpPer></semData><semHora><tpHor>0</tpHor>"
        "</semHora></Entrega></compl><emit>"));
    c.Compl().Entrega().TipoData = TTipoDataPeriodo::tdNaoInformado;
    c.Compl().Entrega().TipoHora = TTipoHorarioIntervalo::thNaoInformado;
    EXPECT_TRUE(Escrever(c).contains("</ide><emit>"));

    // A schedule with a day and no time kind writes no delivery and no complement.
    c.Compl().Entrega().TipoData = TTipoDataPeriodo::tdNaData;
    c.Compl().Entrega().TipoHora = TTipoHorarioIntervalo::thNaoInformado;
    EXPECT_TRUE(Escrever(c).contains("</ide><emit>"));

    // One observation is enough to bring the complement back, here without any delivery group.
    c.Compl() = TCompl();
    c.Compl().Entrega().TipoData = TTipoDataPeriodo::tdNaoInformado;
    TObsContCollectionItem& o = c.Compl().ObsCont().New();
    o.xCampo = "LOTE";
    o.xTexto = "9";
    EXPECT_TRUE(Escrever(c).contains(
        "</ide><compl><ObsCont xCampo=\"LOTE\"><xTexto>9</xTexto></ObsCont></compl><emit>"));

    // The origin and destination of the calculation count only for a CT-e.
    TCTe os;
    teste::PreencherCTeOS(os);
    // The new complement keeps its default schedule, which would be written in a CT-e but does not
    // count in a CT-e OS either.
    os.Compl() = TCompl();
    os.Compl().origCalc = "SAO PAULO";
    os.Compl().fluxo().xOrig = "SAO";
    EXPECT_TRUE(Escrever(os).contains("</ide><emit>"));
}

TEST_F(EscritaCTe, EachDeliveryChoice) {
    using D = TTipoDataPeriodo;
    using H = TTipoHorarioIntervalo;
    // The dated and timed groups several choices write, with the choice's code.
    const auto comData = [](int tpPer) {
        return QStringLiteral("<comData><tpPer>%1</tpPer><dProg>2026-03-05</dProg></comData>")
            .arg(tpPer);
    };
    const auto comHora = [](int tpHor) {
        return QStringLiteral("<comHora><tpHor>%1</tpHor><hProg>14:05:09</hProg></comHora>")
            .arg(tpHor);
    };
    struct Caso {
        D data;
        H hora;
        QString esperado;  // the content of Entrega
    };
    // Date and time kinds are independent, so each row pairs two of them and five rows reach every
    // group. The codes follow from the rows: 0 for none, 1 for on, 2 for until, 3 for from and 4
    // for a period.
    const Caso casos[] = {
        {D::tdSemData, H::thSemHorario,
         "<semData><tpPer>0</tpPer></semData><semHora><tpHor>0</tpHor></semHora>"},
        {D::tdAteData, H::thAteHorario, comData(2) + comHora(2)},
        {D::tdApartirData, H::thApartirHorario, comData(3) + comHora(3)},
        {D::tdNoPeriodo, H::thNoHorario,
         "<noPeriodo><tpPer>4</tpPer><dIni>2026-03-04</dIni><dFim>2026-03-06</dFim></noPeriodo>" +
             comHora(1)},
        {D::tdNaData, H::thNoIntervalo,
         comData(1) +
             "<noInter><tpHor>4</tpHor><hIni>08:00:00</hIni><hFim>12:30:00</hFim></noInter>"},
    };
    for (const Caso& k : casos) {
        TCTe c;
        teste::PreencherCTe(c);
        TEntrega& e = c.Compl().Entrega();
        e.TipoData = k.data;
        e.TipoHora = k.hora;
        // TipoData and TipoHora choose the group, while the code written comes from the kind
        // stored inside that group, so both have to agree. All groups are filled in every row, so
        // that only the choice decides what appears. The programmed day and the hours of the
        // interval come from the sample.
        e.semData().tpPer = D::tdSemData;
        e.comData().tpPer = k.data;
        e.noPeriodo().tpPer = k.data;
        e.noPeriodo().dIni = platform::base::DateToTDateTime(QDate(2026, 3, 4));
        e.noPeriodo().dFim = platform::base::DateToTDateTime(QDate(2026, 3, 6));
        e.semHora().tpHor = H::thSemHorario;
        e.comHora().tpHor = k.hora;
        // 30 December 1899 is day zero of a TDateTime, so this value is a bare time of day, and
        // only 14:05:09 is written.
        e.comHora().hProg = Momento(1899, 12, 30, 14, 5, 9);
        const QString xml = Escrever(c);
        const QString esperado = "<Entrega>" + k.esperado + "</Entrega>";
        // The tag that follows is included so that nothing may stand between the delivery and
        // origCalc.
        EXPECT_TRUE(xml.contains(esperado + "<origCalc>")) << esperado.toStdString() << "\n"
                                                           << xml.toStdString();
    }
}

TEST_F(EscritaCTe, ObservationChecks) {
    TCTe c;
    teste::PreencherCTeOS(c);
    c.Compl().ObsCont().Clear();
    // This text has 23 characters; with the 12 appended below the field name has 25, which is over
    // the maximum. It is reported but not cut.
    const QString campo25 = QStringLiteral("CAMPO COM VINTE E CINCO");
    TObsContCollectionItem& longo = c.Compl().ObsCont().New();
    longo.xCampo = campo25 + "12";
    longo.xTexto = "A";
    TObsContCollectionItem& vazio = c.Compl().ObsCont().New();
    vazio.xTexto = "B";
    // Ten entries here and the one added after the loop make at least eleven, one more than the
    // limit of 10. The last has no text, which gives an empty xTexto tag and its own alert.
    for (int i = 0; i < 10; ++i) {
        TObsContCollectionItem& f = c.Compl().ObsFisco().New();
        f.xCampo = " F ";
        f.xTexto = "C";
    }
    c.Compl().ObsFisco().New().xCampo = "G";
    const QString xml = Escrever(c);
    EXPECT_TRUE(xml.contains("<ObsCont xCampo=\"" + campo25 +
                             "12\"><xTexto>A</xTexto></ObsCont>"
                             "<ObsCont xCampo=\"\"><xTexto>B</xTexto></ObsCont>"));
    // The field name is written as given, spaces and all.
    EXPECT_TRUE(xml.contains("<ObsFisco xCampo=\" F \"><xTexto>C</xTexto></ObsFisco>"));
    // Counting instead of searching shows that only the long name and the empty one are reported,
    // and that the name with spaces around it passes.
    EXPECT_EQ(Alertas().count("ZO5|xCampo|Identificação do Campo|Tamanho maior que o máximo "
                              "permitido"),
              1);
    EXPECT_EQ(Alertas().count("ZO5|xCampo|Identificação do Campo|Nenhum valor informado"), 1);
    EXPECT_TRUE(TemAlerta("Z06|xTexto|Conteúdo do Campo|Nenhum valor informado"));
    EXPECT_TRUE(
        TemAlerta("F01|ObsFisco|Observações de interesse do Fisco|Número de ocorrências "
                  "maior que o máximo permitido - Máximo 10"));
    EXPECT_TRUE(xml.contains("<ObsFisco xCampo=\"G\"><xTexto></xTexto></ObsFisco></compl>"));
}

TEST_F(EscritaCTe, HomologationNamesByVersionAndModel) {
    const QString cte4 =
        QStringLiteral("CTE EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL");
    const QString cte3 =
        QStringLiteral("CT-E EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL");
    struct Caso {
        double versao;
        // Refers to the two strings above, which outlive the loop; a row must not be given a
        // temporary text.
        const QString& nome;
    };
    for (const Caso& k : {Caso{4.0, cte4}, Caso{3.0, cte3}, Caso{2.0, cte3}}) {
        TCTe c;
        teste::PreencherCTe(c);
        c.infCTe().versao = k.versao;
        c.ide().tpAmb = dfe::TFxTipoAmbiente::taHomologacao;
        const QString xml = Escrever(c);
        // Four parties have their name replaced in the output, so the sample must keep all four
        // filled for this count to hold.
        EXPECT_EQ(xml.count("<xNome>" + k.nome + "</xNome>"), 4) << k.versao;
        // The issuer and the taker of toma4 keep their names.
        EXPECT_TRUE(xml.contains("<xNome>TOMADOR TERCEIRO SA</xNome>"));
        EXPECT_TRUE(xml.contains("<xNome>TRANSPORTADORA TESTE LTDA</xNome>"));
        // The model keeps the names.
        EXPECT_EQ(c.rem().xNome, QString("REMETENTE COMERCIO LTDA"));
    }
    TCTe os;
    teste::PreencherCTeOS(os);
    os.ide().tpAmb = dfe::TFxTipoAmbiente::taHomologacao;
    EXPECT_TRUE(Escrever(os).contains("<xNome>AGENCIA DE TURISMO LTDA</xNome>"));
}

TEST_F(EscritaCTe, StreetNumbersAndRegistrations) {
    struct Caso {
        const char* nro;
        const char* escrito;
    };
    // Numbers shorter than three digits are filled with zeros on the left, so 7 becomes 007. A
    // text that is not a number, such as S/N, stays as it is.
    const Caso casos[] = {{"7", "007"}, {"12", "012"}, {"123", "123"}, {"S/N", "S/N"}};
    for (const Caso& k : casos) {
        TCTe c;
        teste::PreencherCTe(c);
        // Both the sender and the issuer are changed, since their addresses are separate parts of
        // the document and each must follow the option.
        c.rem().enderReme().nro = k.nro;
        c.Emit().enderEmit().nro = k.nro;
        const QString xml = Escrever(c, [](TCTeXmlWriter& w) { w.Opcoes().AjustarTagNro = true; });
        EXPECT_TRUE(xml.contains(
            QStringLiteral("<xLgr>RUA DO REMETENTE</xLgr><nro>%1</nro>").arg(k.escrito)))
            << k.nro;
        EXPECT_TRUE(
            xml.contains(QStringLiteral("<xLgr>RUA DAS CARGAS</xLgr><nro>%1</nro>").arg(k.escrito)))
            << k.nro;
    }

    // Validated registrations: a wrong IE and a wrong SUFRAMA registration.
    TCTe c;
    teste::PreencherGTVe(c);
    c.rem().IE = "123";
    c.dest().ISUF = "12345678";
    Escrever(c, [](TCTeXmlWriter& w) { w.Opcoes().ValidarInscricoes = true; });
    EXPECT_TRUE(TemAlerta("#041|IE|Inscrição Estadual|Conteúdo inválido"));
    EXPECT_TRUE(TemAlerta("#184|ISUF|Inscrição na SUFRAMA|Conteúdo inválido"));
    // Written again without the option: the same wrong registration gives no alert, so the check
    // is off by default and alerts do not carry over from the previous writing.
    Escrever(c);
    EXPECT_FALSE(TemAlerta("#041|IE|Inscrição Estadual|Conteúdo inválido"));
}

TEST_F(EscritaCTe, MunicipalitiesFromTheTable) {
    TCTe c;
    teste::PreencherCTe(c);
    TEndereco& r = c.rem().enderReme();
    // Three different gaps are left: the sender has name and state but no code, the receiver has
    // only the code, and the issuer lacks only the city name. The table completes each from what
    // remains.
    r.cMun = 0;
    r.xMun = "Curitiba";
    r.UF = "PR";
    TEndereco& rb = c.receb().enderReceb();
    rb.xMun.clear();
    rb.UF.clear();
    c.Emit().enderEmit().xMun.clear();
    const auto normatizar = [](TCTeXmlWriter& w) { w.Opcoes().NormatizarMunicipios = true; };
    QString xml = Escrever(c, normatizar);
    EXPECT_TRUE(
        xml.contains("<cMun>4106902</cMun><xMun>Curitiba</xMun><CEP>01001000</CEP><UF>PR"
                     "</UF>"));
    EXPECT_TRUE(
        xml.contains("<cMun>3304557</cMun><xMun>Rio de Janeiro</xMun><CEP>20010000</CEP>"
                     "<UF>RJ</UF>"));
    EXPECT_TRUE(xml.contains("<cMun>3550308</cMun><xMun>Sao Paulo</xMun><CEP>03001000</CEP>"));
    // The model is not changed; a party abroad is not looked up.
    EXPECT_EQ(r.cMun, 0);
    EXPECT_TRUE(xml.contains("<cMun>9999999</cMun><xMun>EXTERIOR</xMun>"));

    // Without the option an unknown code stays 0, with its alert.
    xml = Escrever(c);
    // The missing code is filled to seven zeros, and the city name stays as the model has it.
    EXPECT_TRUE(xml.contains("<cMun>0000000</cMun><xMun>Curitiba</xMun>"));
    EXPECT_TRUE(TemAlerta("C09|cMun|Código IBGE do município|Conteúdo inválido"));
}

TEST_F(EscritaCTe, PartiesLeftOutAndCountryCompleted) {
    TCTe c;
    teste::PreencherCTe(c);
    c.exped() = TExped();
    // Blanks count as empty: with only spaces in tax number and name the receiver is left out,
    // although its address is still filled.
    c.receb().CNPJCPF = " ";
    c.receb().xNome = " ";
    const QString xml = Escrever(c);
    EXPECT_TRUE(xml.contains("</rem><dest>"));
    // Read from the model after the writing. The sender has 1058, the recipient has its own 639,
    // and the party that was left out still has 0.
    EXPECT_EQ(c.rem().enderReme().cPais, 1058);
    EXPECT_EQ(c.dest().enderDest().cPais, 639);
    EXPECT_EQ(c.exped().enderExped().cPais, 0);
}

}  // namespace
}  // namespace transport::cte
