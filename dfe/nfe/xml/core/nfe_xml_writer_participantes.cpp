// The NF-e's parties: the issuer and its address, the tax authority of a separate note, the
// recipient and its address, and who may read the XML.
#include "dfe/base/core/validador_documento.h"
#include "dfe/nfe/xml/core/nfe_xml_comum.h"
#include "dfe/nfe/xml/core/nfe_xml_writer.h"
#include "dfe/util/core/dfe_util.h"
#include "platform/base/date_time.h"
#include "platform/fxutil/ibge_uf.h"

namespace dfe::nfe {

using T = TFxTipoCampo;

using escrita::Digitos;
using escrita::Ocorrencias;

// Completes the three place values in the caller's variables. A foreign country replaces all of
// them, whatever the options say; a domestic place is looked up only with NormatizarMunicipios on.
// "Paris" with code 0 and country 2755 becomes 9999999, EXTERIOR, EX.
void TNFeXmlWriter::CompletarMunicipio(int& cMun, QString& xMun, QString& uf, int cPais) {
    // A country left at zero counts as Brazil, so an address without a country is not turned into
    // a foreign one.
    if (cPais == 0)
        cPais = 1058;
    // This stands before the option check because a foreign address needs the fixed values even
    // when lookups are off.
    if (cPais != 1058) {
        cMun = 9999999;
        xMun = QStringLiteral("EXTERIOR");
        uf = QStringLiteral("EX");
    }
    if (!opcoes_.NormatizarMunicipios)
        return;
    // A missing code is found from name and state, a missing name from the code. When both are
    // filled nothing is looked up or compared, and the EXTERIOR and 9999999 guards keep foreign
    // places out of the municipality table.
    if (cMun == 0 && xMun != QLatin1String("EXTERIOR")) {
        cMun = util::ObterCodigoMunicipioPorNome(xMun, uf, opcoes_.PathArquivoMunicipios);
    } else if (xMun.isEmpty() && cMun != 9999999) {
        // This call fills the state as well as the name: 3304557 with both empty gives RJ and Rio
        // de Janeiro.
        util::ObterUFMunicipioPorCodigoIBGE(cMun, uf, opcoes_.PathArquivoMunicipios, xMun, true);
    }
}

// The order of the add calls is the order of the elements in the XML, so a new field has to go at
// its place in the layout. The number after the two lengths is the minimum occurrence; with 0 an
// empty value leaves the element out.
TDFeRTCXmlWriter::TNo TNFeXmlWriter::Gerar_emit() {
    const TEmit& e = nfe_.Emit;
    TNo no = ElementoSemPrefixo(QStringLiteral("emit"));
    TFxXmlNode* n = no.get();
    const auto add = [&](TNo filho) { Anexar(n, std::move(filho)); };
    const QString descIE = QStringLiteral("Inscrição Estadual");

    add(AddNodeCNPJCPF("C02", "C02a", e.CNPJCPF, true, true));
    add(AddNode(T::tcStr, "C03", "xNome", 2, 60, 1, e.xNome,
                QStringLiteral("Razão social ou Nome")));
    add(AddNode(T::tcStr, "C04", "xFant", 1, 60, 0, e.xFant, QStringLiteral("Nome fantasia")));
    add(Gerar_enderEmit());
    if (e.IE == QLatin1String("ISENTO"))
        add(AddNode(T::tcStr, "C17", "IE", 0, 14, 1, e.IE, descIE));
    else
        add(AddNode(T::tcStr, "C17", "IE", 0, 14, 0, Digitos(e.IE), descIE));
    // The check just adds alerts; the element above is already in place. The state comes from
    // Ide.cUF and not from the issuer's address, and notes issued by the tax office itself are not
    // checked.
    if (opcoes_.ValidarInscricoes && nfe_.Ide.procEmi != TFxProcessoEmissao::peAvulsaFisco) {
        if (e.IE.isEmpty())
            AdicionarAlerta("C17", "IE", QStringLiteral("Nenhum valor informado"), descIE);
        else if (!util::ValidarIE(e.IE, platform::fxutil::UFDoCodigoIBGE(nfe_.Ide.cUF, true)))
            AdicionarAlerta("C17", "IE", QStringLiteral("Conteúdo inválido"), descIE);
    }
    add(AddNode(T::tcStr, "C18", "IEST", 2, 14, 0, e.IEST,
                QStringLiteral("Inscrição Estadual do Substituto tributário")));
    add(AddNode(T::tcStr, "C19", "IM", 1, 15, 0, e.IM, QStringLiteral("Inscrição Municipal")));
    // CNAE depends on the municipal registration: a filled CNAE without IM is dropped without an
    // alert.
    if (!e.IM.isEmpty())
        add(AddNode(T::tcStr, "C20", "CNAE", 7, 7, 0, e.CNAE,
                    QStringLiteral("Classificação Nacional de Atividades Econômicas")));
    if (Versao() >= 2.0)
        add(AddNode(T::tcStr, "C21", "CRT", 1, 1, 1, CRTToStr(e.CRT),
                    QStringLiteral("Código de Regime Tributário")));
    add(AddNode(T::tcStr, "#104", "tpRegimeIBSCBS", 1, 1, 0, tpRegimeIBSCBSToStr(e.tpRegimeIBSCBS),
                QStringLiteral("Tipo de Regime de Apuração do IBS e da CBS")));
    add(AddNode(T::tcStr, "C22", "ISUFEmit", 8, 9, 0, e.ISUFEmit,
                QStringLiteral("Inscrição do emitente da Suframa")));
    // This returns null when neither document is filled, and then emit gets no such element.
    add(Gerar_gIdentificacaoAdicional(e.gIdentificacaoAdicional));
    // The model is read from the writer's ModeloDF here, while Gerar_dest reads nfe_.Ide.modelo. A
    // caller writing an NFC-e has to set both consistently.
    if (ModeloDF == TModeloDF::moNFe && e.gContranotaPR.cIndOpCN != TcIndOpCN::iocnNenhum) {
        TNo g = ElementoSemPrefixo(QStringLiteral("gContranotaPR"));
        Anexar(
            g.get(),
            AddNode(T::tcStr, "C27", "cIndOpCN", 1, 1, 1, cIndOpCNToStr(e.gContranotaPR.cIndOpCN),
                    QStringLiteral("Código do tipo de operação da contranota de produtor "
                                   "rural")));
        // g is null after the move, so its child has to be attached before this line.
        add(std::move(g));
    }
    return no;
}

// Works on local copies of code, name and state, so a completed municipality reaches the XML but
// is not stored in the model.
TDFeRTCXmlWriter::TNo TNFeXmlWriter::Gerar_enderEmit() {
    const TenderEmit& a = nfe_.Emit.EnderEmit;
    int cMun = a.cMun;
    QString xMun = a.xMun, uf = a.UF;
    // The country is fixed at 1058, so the issuer's place can't become EXTERIOR. The call comes
    // before the nodes and checks because both use the completed values.
    CompletarMunicipio(cMun, xMun, uf, 1058);
    TNo no = ElementoSemPrefixo(QStringLiteral("enderEmit"));
    TFxXmlNode* n = no.get();
    const auto add = [&](TNo filho) { Anexar(n, std::move(filho)); };
    add(AddNode(T::tcStr, "C06", "xLgr", 2, 60, 1, a.xLgr, QStringLiteral("Logradouro")));
    // With AjustarTagNro on, "7" is written as 007, while "1234" and "S/N" stay as they are.
    add(AddNode(T::tcStr, "C07", "nro", 1, 60, 1,
                util::FormatarNumeroEndereco(opcoes_.AjustarTagNro, a.nro),
                QStringLiteral("Número do Logradouro")));
    add(AddNode(T::tcStr, "C08", "xCpl", 1, 60, 0, a.xCpl, QStringLiteral("Complemento")));
    add(AddNode(T::tcStr, "C09", "xBairro", 2, 60, 1, a.xBairro, QStringLiteral("Bairro")));
    add(AddNode(T::tcInt, "C10", "cMun", 1, 7, 1, cMun,
                QStringLiteral("Código IBGE do município")));
    // The code has already been written; an invalid one gives an alert and stays in the document.
    if (!util::ValidarCodigoMunicipio(cMun))
        AdicionarAlerta("C10", "cMun", QStringLiteral("Conteúdo inválido"),
                        QStringLiteral("Código IBGE do município"));
    add(AddNode(T::tcStr, "C11", "xMun", 2, 60, 1, xMun, QStringLiteral("Nome do município")));
    add(AddNode(T::tcStr, "C12", "UF", 2, 2, 1, uf, QStringLiteral("Sigla da UF")));
    if (!util::ValidarUF(uf))
        AdicionarAlerta("C12", "UF", QStringLiteral("Conteúdo inválido"),
                        QStringLiteral("Sigla da UF"));
    // The postal code is held as a number, and the width of 8 restores its leading zero: 1001000
    // is written as 01001000.
    add(AddNode(T::tcInt, "C13", "CEP", 8, 8, 1, a.CEP, QStringLiteral("CEP")));
    add(AddNode(T::tcInt, "C14", "cPais", 4, 4, 0, 1058, QStringLiteral("Código do País")));
    add(AddNode(T::tcStr, "C15", "xPais", 1, 60, 0, a.xPais, QStringLiteral("Nome do País")));
    add(AddNode(T::tcStr, "C16", "fone", 6, 14, 0, Digitos(a.fone), QStringLiteral("Telefone")));
    return no;
}

// Shared by issuer and recipient. Returns null when there is nothing to write, otherwise a group
// holding exactly one of the two documents.
TDFeRTCXmlWriter::TNo TNFeXmlWriter::Gerar_gIdentificacaoAdicional(
    const TgIdentificacaoAdicional& g) {
    // The CPF keeps digits only, but the CNPJ keeps letters too, since it may be alphanumeric. The
    // emptiness tests below use these cleaned texts, so a CPF made of punctuation alone counts as
    // empty.
    const QString cpf = Digitos(g.CPFAdicional);
    const QString cnpj = dfe::SomenteAlfanumericos(g.CNPJAdicional);
    if (cpf.isEmpty() && cnpj.isEmpty())
        return nullptr;
    // Filling both is reported but doesn't stop the group: the CPF is written and the CNPJ is left
    // out.
    if (!cpf.isEmpty() && !cnpj.isEmpty())
        AdicionarAlerta("C24", "CPFAdicional e CNPJ Adicional", QStringLiteral("Conteúdo inválido"),
                        QStringLiteral("Nao preencher os dois, somente um"));
    TNo no = ElementoSemPrefixo(QStringLiteral("gIdentificacaoAdicional"));
    if (!cpf.isEmpty())
        Anexar(no.get(),
               AddNode(T::tcStr, "C24", "CPFAdicional", 11, 11, 1, cpf, QStringLiteral("CPF")));
    else
        Anexar(no.get(), AddNode(T::tcStr, "C25", "CNPJAdicional", 14, 14, 1, cnpj,
                                 QStringLiteral("CNPJ(MF)")));
    return no;
}

// Copies the tax office's data straight from the model, without completing or correcting it. Just
// the state is checked, after it has been written.
TDFeRTCXmlWriter::TNo TNFeXmlWriter::Gerar_avulsa() {
    const TAvulsa& a = nfe_.Avulsa;
    TNo no = ElementoSemPrefixo(QStringLiteral("avulsa"));
    TFxXmlNode* n = no.get();
    const auto add = [&](TNo filho) { Anexar(n, std::move(filho)); };
    add(AddNode(T::tcStr, "D02", "CNPJ", 14, 14, 1, a.CNPJ, QStringLiteral("CNPJ(MF)")));
    add(AddNode(T::tcStr, "D03", "xOrgao", 1, 60, 1, a.xOrgao, QStringLiteral("Orgão emitente")));
    add(AddNode(T::tcStr, "D04", "matr", 1, 60, 1, a.matr, QStringLiteral("Matrícula do agente")));
    add(AddNode(T::tcStr, "D05", "xAgente", 1, 60, 1, a.xAgente, QStringLiteral("Nome do agente")));
    add(AddNode(T::tcStr, "D06", "fone", 6, 14, 0, Digitos(a.fone), QStringLiteral("Telefone")));
    add(AddNode(T::tcStr, "D07", "UF", 2, 2, 1, a.UF, QStringLiteral("Sigla da UF")));
    if (!util::ValidarUF(a.UF))
        AdicionarAlerta("D07", "UF", QStringLiteral("Conteúdo inválido"),
                        QStringLiteral("Sigla da UF"));
    add(AddNode(T::tcStr, "D08", "nDAR", 1, 60, 0, a.nDAR,
                QStringLiteral("Número do Documento Arrecadação de Receita")));
    add(AddNode(T::tcDat, "D09", "dEmi", 10, 10, 0, escrita::Data(a.dEmi),
                QStringLiteral("Data de emissão")));
    add(AddNode(T::tcDe2, "D10", "vDAR", 1, 15, 0, QVariant::fromValue(a.vDAR),
                QStringLiteral("Valor total constante no Documento de arrecadação de Receita")));
    add(AddNode(T::tcStr, "D11", "repEmi", 1, 60, 1, a.repEmi,
                QStringLiteral("Repartição Fiscal emitente")));
    add(AddNode(T::tcDat, "D12", "dPag", 10, 10, 0, escrita::Data(a.dPag),
                QStringLiteral("Data de pagamento do Documento de Arrecadação")));
    return no;
}

// Changes the model as well as writing it: the name in homologation and indIEDest before layout
// 3.10 are stored back in nfe_.Dest. The address has to be generated before the IE check, which
// needs the state that Gerar_enderDest hands back.
TDFeRTCXmlWriter::TNo TNFeXmlWriter::Gerar_dest() {
    TDest& d = nfe_.Dest;
    const bool m55 = nfe_.Ide.modelo == 55;
    const double v = Versao();
    TNo no = ElementoSemPrefixo(QStringLiteral("dest"));
    TFxXmlNode* n = no.get();
    const auto add = [&](TNo filho) { Anexar(n, std::move(filho)); };

    const int cPais = d.EnderDest.cPais;
    // From 3.00 a foreign country is enough to choose idEstrangeiro, even when the identifier is
    // empty; its minimum length 0 and occurrence 1 then give an empty element. Country 0 counts as
    // Brazil here too.
    if (v >= 3.0 && (!d.idEstrangeiro.isEmpty() || (cPais != 0 && cPais != 1058)))
        add(AddNode(T::tcStr, "E03a", "idEstrangeiro", 0, 20, 1, d.idEstrangeiro,
                    QStringLiteral("Documento de Identificação do Estrangeiro")));
    else
        add(AddNodeCNPJCPF("E02", "E03", d.CNPJCPF, m55, true));
    // The real name is overwritten in the model. If the same object is later written for
    // production, the caller has to set the name again.
    if (nfe_.Ide.tpAmb == TFxTipoAmbiente::taHomologacao)
        d.xNome = QStringLiteral("NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL");
    add(AddNode(T::tcStr, "E04", "xNome", 2, 60, m55 ? 1 : 0, d.xNome,
                QStringLiteral("Razão social ou Nome")));
    QString uf;
    // Model 55 gets an address even when it is blank; other models need at least the street.
    // Without this call uf stays empty.
    if (m55 || !d.EnderDest.xLgr.isEmpty())
        add(Gerar_enderDest(uf));
    // Before 3.10 the indicator has no element, and resetting it keeps a leftover inIsento from
    // suppressing the IE below.
    if (v >= 3.10)
        add(AddNode(T::tcStr, "E16a", "indIEDest", 1, 1, 1, indIEDestToStr(d.indIEDest),
                    QStringLiteral("Indicador da IE do Destinatário")));
    else
        d.indIEDest = TindIEDest::inContribuinte;
    const QString descIE = QStringLiteral("Inscrição Estadual");
    // An exempt recipient gets no IE, nor does an empty one from 3.00 on. At 2.00 an empty IE does
    // enter the block and is written as an empty element.
    if (d.indIEDest != TindIEDest::inIsento && !(d.IE.isEmpty() && v >= 3.0)) {
        if (d.IE.isEmpty())
            add(AddNode(T::tcStr, "E17", "IE", 0, 14, 1, QString(), descIE));
        else if (d.IE == QLatin1String("ISENTO"))
            add(AddNode(T::tcStr, "E17", "IE", 0, 14, 1, d.IE, descIE));
        else if (!(nfe_.Ide.modelo == 65 && d.IE.trimmed().isEmpty()))
            add(AddNode(T::tcStr, "E17", "IE", 0, 14, 1, Digitos(d.IE), descIE));
        // Validates against the state after completion, as returned by Gerar_enderDest, and not
        // against the raw state of the model.
        if (opcoes_.ValidarInscricoes && !d.IE.isEmpty() && d.IE != QLatin1String("ISENTO") &&
            !util::ValidarIE(d.IE, uf))
            AdicionarAlerta("E17", "IE", QStringLiteral("Conteúdo inválido"), descIE);
    }
    add(AddNode(T::tcStr, "E18", "ISUF", 8, 9, 0, d.ISUF, QStringLiteral("Inscrição na SUFRAMA")));
    if (opcoes_.ValidarInscricoes && !d.ISUF.isEmpty() && !util::ValidarISUF(d.ISUF))
        AdicionarAlerta("E18", "ISUF", QStringLiteral("Conteúdo inválido"),
                        QStringLiteral("Inscrição na SUFRAMA"));
    add(AddNode(T::tcStr, "E18a", "IM", 1, 15, 0, d.IM, QStringLiteral("Inscrição Municipal")));
    add(AddNode(T::tcStr, "E19", "email", 1, 60, 0, d.Email, QStringLiteral("Endereço de E-mail")));
    add(AddNode(T::tcStr, "E20", "cCIBObra", 12, 12, 0, d.cCIBObra,
                QStringLiteral("Código do CIB-Obras")));
    add(Gerar_gIdentificacaoAdicional(d.gIdentificacaoAdicional));
    return no;
}

// Returns the address and, through uf, the state actually written, which is EX for a foreign
// country. Gerar_dest uses it to check the IE.
TDFeRTCXmlWriter::TNo TNFeXmlWriter::Gerar_enderDest(QString& uf) {
    const TEnderDest& a = nfe_.Dest.EnderDest;
    int cMun = a.cMun;
    QString xMun = a.xMun;
    uf = a.UF;
    // Unlike the issuer's address, this one passes the model's country, so a recipient abroad gets
    // the fixed foreign values.
    CompletarMunicipio(cMun, xMun, uf, a.cPais);
    TNo no = ElementoSemPrefixo(QStringLiteral("enderDest"));
    TFxXmlNode* n = no.get();
    const auto add = [&](TNo filho) { Anexar(n, std::move(filho)); };
    add(AddNode(T::tcStr, "E06", "xLgr", 2, 60, 1, a.xLgr, QStringLiteral("Logradouro")));
    add(AddNode(T::tcStr, "E07", "nro", 1, 60, 1,
                util::FormatarNumeroEndereco(opcoes_.AjustarTagNro, a.nro),
                QStringLiteral("Número do Logradouro")));
    add(AddNode(T::tcStr, "E08", "xCpl", 1, 60, 0, a.xCpl, QStringLiteral("Complemento")));
    add(AddNode(T::tcStr, "E09", "xBairro", 1, 60, 1, a.xBairro, QStringLiteral("Bairro")));
    add(AddNode(T::tcInt, "E10", "cMun", 1, 7, 1, cMun,
                QStringLiteral("Código IBGE do município")));
    if (!util::ValidarCodigoMunicipio(cMun))
        AdicionarAlerta("E10", "cMun", QStringLiteral("Conteúdo inválido"),
                        QStringLiteral("Código IBGE do município"));
    add(AddNode(T::tcStr, "E11", "xMun", 2, 60, 1, xMun, QStringLiteral("Nome do município")));
    add(AddNode(T::tcStr, "E12", "UF", 2, 2, 1, uf, QStringLiteral("Sigla da UF")));
    if (!util::ValidarUF(uf))
        AdicionarAlerta("E12", "UF", QStringLiteral("Conteúdo inválido"),
                        QStringLiteral("Sigla da UF"));
    // The postal code is optional here, though mandatory for the issuer, so a foreign address can
    // do without it.
    add(AddNode(T::tcInt, "E13", "CEP", 8, 8, 0, a.CEP, QStringLiteral("CEP")));
    add(AddNode(T::tcInt, "E14", "cPais", 2, 4, 0, a.cPais, QStringLiteral("Código do País")));
    // Only the result -1 raises the alert; the country code has been written by then.
    if (util::ValidarCodigoPais(a.cPais) == -1)
        AdicionarAlerta("E14", "cPais", QStringLiteral("Conteúdo inválido"),
                        QStringLiteral("Código do País"));
    add(AddNode(T::tcStr, "E15", "xPais", 2, 60, 0, a.xPais, QStringLiteral("Nome do País")));
    add(AddNode(T::tcStr, "E16", "fone", 6, 14, 0, Digitos(a.fone), QStringLiteral("Telefone")));
    return no;
}

// Builds one autXML element per entry, in list order, and hands them to the caller to attach.
// Entries over the limit are still written: eleven give eleven elements and a single alert.
std::vector<TDFeRTCXmlWriter::TNo> TNFeXmlWriter::Gerar_autXML() {
    std::vector<TNo> lista;
    for (int i = 0; i < nfe_.autXML.Count(); ++i) {
        TNo no = ElementoSemPrefixo(QStringLiteral("autXML"));
        Anexar(no.get(), AddNodeCNPJCPF("G51", "G52", nfe_.autXML.Items(i).CNPJCPF, true, true));
        lista.push_back(std::move(no));
    }
    if (nfe_.autXML.Count() > 10)
        AdicionarAlerta("G50", "autXML", Ocorrencias(10));
    return lista;
}

}  // namespace dfe::nfe
