/*
 * Reads an NFS-e or a DPS of the national layout from XML into the NFSe document. LerXml checks
 * the received text, normalises and parses it, tells the kind from the root and hands the tree to
 * the note or the DPS reader. For a note, the issuer and the note's values are read first, then
 * the embedded DPS, and the derived amounts come last. The section readers pass results on through
 * the fields of NFSe, so their order decides which source wins.
 */
#include "nfse/library/national/core/nfser_padrao_nacional.h"

#include "dfe/base/core/dfe_exception.h"
#include "dfe/xml/core/forma_assinada.h"
#include "dfe/xml/core/mensagens_xml.h"
#include "dfe/xml/core/texto_recebido.h"
#include "dfe/xml/core/xml_base.h"
#include "dfe/xml/core/xml_document.h"
#include "nfse/library/config/core/provedor_nfse.h"
#include "nfse/library/model/core/funcoes_nfse.h"
#include "nfse/library/model/core/nfse.h"
#include "nfse/library/national/core/nfse_tamanhos.h"

namespace nfse::library {

using dfe::TFxXmlNode;
using dfe::mensagens::Filho;
using platform::base::Currency;

namespace {

const QString kCrLf = QStringLiteral("\r\n");
constexpr const char* kNsNFSe = "http://www.sped.fazenda.gov.br/nfse";

}  // namespace

// Returns the trimmed text from its first pair of adjacent digits on. A lone digit before the pair
// is dropped with the letters: "A1B2345" gives "2345". What follows the pair is kept as it is.
QString TNFSeR_PadraoNacional::ExtrairIdentificador(const QString& valor) {
    const QString s = valor.trimmed();
    // The bound keeps at(i + 1) inside the text; an empty or one-character text skips the loop.
    for (int i = 0; i + 1 < s.size(); ++i)
        if (s.at(i).isDigit() && s.at(i + 1).isDigit())
            return s.mid(i);
    return QString();
}

// "id" is tried also when "Id" exists but holds no two adjacent digits, because the test is on the
// extracted value.
QString TNFSeR_PadraoNacional::IdDoNo(const TFxXmlNode* ANode) const {
    auto atributo = [ANode](const char* nome) {
        const dfe::TFxXmlAttribute* a = ANode->Attributes().Item(QString::fromUtf8(nome));
        return a ? ExtrairIdentificador(a->Content()) : QString();
    };
    const QString id = atributo("Id");
    return id.isEmpty() ? atributo("id") : id;
}

QString TNFSeR_PadraoNacional::TrocarQuebra(const QString& texto) const {
    // An empty mark must return early: QString::replace with an empty search text would insert CR
    // LF around every character.
    if (FpQuebradeLinha.isEmpty())
        return texto;
    return QString(texto).replace(FpQuebradeLinha, kCrLf);
}

// Text that is empty, not a number or too large for an int gives 0; " 3550308 " gives 3550308.
int TNFSeR_PadraoNacional::CodigoMunicipio(const QString& codigo) {
    bool ok = false;
    const int n = codigo.trimmed().toInt(&ok);
    return ok ? n : 0;
}

Currency TNFSeR_PadraoNacional::RetencoesPisCofinsCsll(const TValores& V) {
    // Which of PIS, COFINS and CSLL a code retains; any other code (all three retained, and the
    // codes of the older layouts) retains the three.
    using R = TtpRetPisCofins;
    static constexpr struct {
        R codigo;
        bool pis, cofins, csll;
    } kRetidos[] = {
        {R::trpiscofinscsllNaoRetido, false, false, false},
        {R::trpiscofinsRetidocsllNaoRetido, true, true, false},
        {R::trPisRetidoCofinsCsllNaoRetido, true, false, false},
        {R::trCofinsRetidoPisCsllNaoRetido, false, true, false},
        {R::trCofinsCsllRetidoPisNaoRetido, false, true, true},
        {R::trCsllRetidoPisCofinsNaoRetido, false, false, true},
        {R::trPisCsllRetidoCofinsNaoRetido, true, false, true},
    };
    // The three count as retained until a row says otherwise. With PIS 6.50, COFINS 30.00 and CSLL
    // 10.00, trPisCsllRetidoCofinsNaoRetido gives 16.50 and a code outside the table gives 46.50.
    bool pis = true, cofins = true, csll = true;
    for (const auto& r : kRetidos) {
        if (r.codigo == V.tribFed.tpRetPisCofins) {
            pis = r.pis;
            cofins = r.cofins;
            csll = r.csll;
        }
    }
    Currency retidos;
    if (pis)
        retidos += V.ValorPis;
    if (cofins)
        retidos += V.ValorCofins;
    if (csll)
        retidos += V.ValorCsll;
    return retidos;
}

bool TNFSeR_PadraoNacional::LerXml() {
    // Without an owner the mark keeps its value; TrocarQuebra leaves texts as they are when it is
    // empty.
    if (Owner())
        FpQuebradeLinha = Owner()->ConfigGeral().QuebradeLinha;
    if (Arquivo().isEmpty())
        throw dfe::EFxDFeException(QStringLiteral("Arquivo xml não carregado."));
    // A text longer than the schema admits is refused before the parse, in the words of the
    // check of the tree below, so that it costs no memory.
    if (const auto erro =
            dfe::ErroTamanhoAntesDoParse(Arquivo(), TamanhoMaximoNFSe, kMaiorTextoNFSe))
        throw dfe::EFxDFeException(*erro);
    CarregarIniParamsTab(true);
    DefinirVersaoNT();
    // A signed DPS or NFS-e is read only in the layout's shape (the NFS-e's DPS inside its
    // infNFSe, each signature beside its element), so that what is read is what was signed.
    // The text is judged as received, before its prefixes are dropped.
    bool legivel = true;
    QString recusa;
    // The refusal needs both a failed check and legivel still true. When the check clears legivel,
    // reading goes on to the parse below.
    if (!dfe::ConferirDocumentoAssinado(
            dfe::BytesParaLeitura(Arquivo()),
            *dfe::FormaAssinada(QStringLiteral("infNFSe"), QString::fromLatin1(kNsNFSe)), recusa,
            &legivel) &&
        legivel)
        throw dfe::EFxDFeException(recusa);
    QString texto = NormatizarXml(Arquivo());
    // Entities stay for the parser: decoding "&lt;" here would change the document's tree.
    texto = dfe::RemoverQuebrasDeLinhaXml(texto);
    texto = dfe::RemoverPrefixosConhecidos(texto);
    // Arquivo now holds the normalised text, so a step that needs the received one, as the
    // signature check does, must run above this line.
    SetArquivo(texto);

    Document().Clear();
    // Decoded already: parsed as UTF-8 whatever the declaration named.
    Document().LoadFromXml(dfe::BytesParaLeitura(texto));
    const TFxXmlNode* raiz = Document().Root();
    if (!raiz)
        throw dfe::EFxDFeException(QStringLiteral("Arquivo xml vazio."));
    // A text longer than the schema admits is refused, naming the element, before it is read.
    if (const auto erro = dfe::ErroTamanho(raiz->XmlNode(), TamanhoMaximoNFSe, kMaiorTextoNFSe))
        throw dfe::EFxDFeException(*erro);

    // The root's name says the kind; only another root is judged by its text.
    const QString nomeRaiz = raiz->LocalName();
    // A DPS root stays a DPS even if its text contains "NFSe ". Another root, such as a wrapper,
    // counts as a note when the text holds "NFSe " with the space, as in an opening tag followed
    // by attributes; otherwise it is read as a DPS.
    TtpXML tipo = TtpXML::txmlRPS;
    if (nomeRaiz == QLatin1String("NFSe"))
        tipo = TtpXML::txmlNFSe;
    else if (nomeRaiz != QLatin1String("DPS") && texto.contains(QLatin1String("NFSe ")))
        tipo = TtpXML::txmlNFSe;
    tpXML = tipo;
    NFSe->tpXML = tipo;

    if (tipo == TtpXML::txmlNFSe)
        LerXmlNfse(raiz);
    else
        LerXmlinfDPS(raiz);
    // Works from the service description, so it has to follow the reading of the sections.
    LerItensDiscriminacao(NFSe->Servico.Discriminacao);
    Document().Clear();
    return true;
}

void TNFSeR_PadraoNacional::LerXmlNfse(const TFxXmlNode* ANode) {
    if (!ANode)
        return;
    LerXmlinfNFSe(ANode);
    LerCampoLink();
}

// Looks for infNFSe in an NFSe child of ANode, in CompNfse/NFSe, or directly under ANode, as when
// the root itself is NFSe. Without it the fields of the document stay as they were.
void TNFSeR_PadraoNacional::LerXmlinfNFSe(const TFxXmlNode* ANode) {
    const TFxXmlNode* recipiente = nullptr;
    bool cancelada = false;
    if (Filho(ANode, "Nfse") || Filho(ANode, "NFSe")) {
        recipiente = ANode->Childrens().Find(QStringLiteral("NFSe"));
    } else {
        if (const TFxXmlNode* comp = Filho(ANode, "CompNfse"))
            recipiente = Filho(comp, "NFSe");
        // The event is searched for in the text of the whole node, and the tag must appear exactly
        // so, without attributes or a prefix.
        cancelada = ANode->OuterXml().contains(QLatin1String("<e101101>"));
    }
    const TFxXmlNode* inf = recipiente ? Filho(recipiente, "infNFSe") : Filho(ANode, "infNFSe");
    if (!inf)
        return;
    if (cancelada)
        NFSe->SituacaoNfse = TStatusNFSe::snCancelado;

    TinfNFSe& I = NFSe->infNFSe;
    bool ok = false;
    I.ID = IdDoNo(inf);
    I.xLocEmi = Texto(inf, "xLocEmi");
    I.xLocPrestacao = Texto(inf, "xLocPrestacao");
    I.nNFSe = Texto(inf, "nNFSe");
    I.cLocIncid = Inteiro(inf, "cLocIncid");
    I.xLocIncid = Texto(inf, "xLocIncid");
    I.xTribNac = Texto(inf, "xTribNac");
    I.xTribMun = Texto(inf, "xTribMun");
    I.xNBS = Texto(inf, "xNBS");
    I.verAplic = Texto(inf, "verAplic");
    I.ambGer = StrToambGer(ok, Texto(inf, "ambGer"));
    I.verCalcIBSCBS = Texto(inf, "verCalcIBSCBS");
    if (const TFxXmlNode* rep = Filho(inf, "emitRepres")) {
        const QString ind = Texto(rep, "indRepresentacao");
        I.emitRepres.indRepres = ind.isEmpty() ? Texto(rep, "indRepres") : ind;
        I.emitRepres.CNPJ = Texto(rep, "CNPJ");
        I.emitRepres.CPF = Texto(rep, "CPF");
    }
    I.tpEmis = StrTotpEmis(ok, Texto(inf, "tpEmis"));
    I.procEmi = StrToprocEmi(ok, Texto(inf, "procEmi"));
    I.cStat = Inteiro(inf, "cStat");
    I.dhProc = Data(inf, "dhProc");
    I.nDFSe = Texto(inf, "nDFSe");

    // The processing time becomes DataEmissao; the DPS's own dhEmi goes to DataEmissaoRps in
    // LerXmlinfDPS.
    NFSe->Servico.MunicipioIncidencia = I.cLocIncid;
    NFSe->Servico.xMunicipioIncidencia = I.xLocIncid;
    NFSe->DataEmissao = I.dhProc;
    if (I.UFLocIncid.isEmpty()) {
        QString uf, nome;
        ObterNomeMunicipioUF(I.cLocIncid, uf, nome);
        I.UFLocIncid = uf;
    }

    // The order matters from here on. The issuer is copied into the provider before the DPS's
    // provider group fills the gaps. The note's xOutInf is set before the DPS, because
    // LerXmlSubstituicao appends to it and a later assignment would lose that text. The derived
    // values need the amounts of both.
    LerXmlEmitente(Filho(inf, "emit"));
    LerXmlValoresNFSe(Filho(inf, "valores"));
    if (NFSe->OutrasInformacoes.isEmpty())
        NFSe->OutrasInformacoes = Texto(inf, "xOutInf");
    LerXmlinfDPS(Filho(inf, "DPS"));
    CalcularValoresDerivados(inf);
}

void TNFSeR_PadraoNacional::LerXmlEmitente(const TFxXmlNode* ANode) {
    if (!ANode)
        return;
    TDadosPessoa& E = NFSe->infNFSe.emit_;
    E.Identificacao.CpfCnpj = ObterCNPJCPF(ANode);
    E.Identificacao.InscricaoMunicipal = Texto(ANode, "IM");
    E.RazaoSocial = Texto(ANode, "xNome");
    E.NomeFantasia = Texto(ANode, "xFant");
    if (const TFxXmlNode* end = Filho(ANode, "enderNac")) {
        E.Endereco.Endereco = Texto(end, "xLgr");
        E.Endereco.Numero = Texto(end, "nro");
        E.Endereco.Complemento = Texto(end, "xCpl");
        E.Endereco.Bairro = Texto(end, "xBairro");
        E.Endereco.CodigoMunicipio = Texto(end, "cMun");
        E.Endereco.UF = Texto(end, "UF");
        E.Endereco.CEP = Texto(end, "CEP");
        QString uf, nome;
        ObterNomeMunicipioUF(CodigoMunicipio(E.Endereco.CodigoMunicipio), uf, nome);
        E.Endereco.xMunicipio = nome;
        if (E.Endereco.UF.isEmpty())
            E.Endereco.UF = uf;
    }
    E.Contato.Telefone = Texto(ANode, "fone");
    E.Contato.Email = Texto(ANode, "email");

    CopiarEmitenteParaPrestador();
}

// Overwrites the provider's fields, so it must run before a provider group is read. The country
// code is not copied.
void TNFSeR_PadraoNacional::CopiarEmitenteParaPrestador() {
    const TDadosPessoa& E = NFSe->infNFSe.emit_;
    TDadosPrestador& P = NFSe->Prestador;
    P.IdentificacaoPrestador.CpfCnpj = E.Identificacao.CpfCnpj;
    P.IdentificacaoPrestador.InscricaoMunicipal = E.Identificacao.InscricaoMunicipal;
    P.RazaoSocial = E.RazaoSocial;
    P.NomeFantasia = E.NomeFantasia;
    P.Endereco.Endereco = E.Endereco.Endereco;
    P.Endereco.Numero = E.Endereco.Numero;
    P.Endereco.Complemento = E.Endereco.Complemento;
    P.Endereco.Bairro = E.Endereco.Bairro;
    P.Endereco.UF = E.Endereco.UF;
    P.Endereco.CEP = E.Endereco.CEP;
    P.Endereco.CodigoMunicipio = E.Endereco.CodigoMunicipio;
    P.Endereco.xMunicipio = E.Endereco.xMunicipio;
    P.Contato.Telefone = E.Contato.Telefone;
    P.Contato.Email = E.Contato.Email;
}

void TNFSeR_PadraoNacional::LerXmlValoresNFSe(const TFxXmlNode* ANode) {
    if (!ANode)
        return;
    TValoresNfse& W = NFSe->infNFSe.valores;
    W.vCalcDR = Decimal(ANode, "vCalcDR");
    if (W.vCalcDR == Currency())
        W.vCalcDR = Decimal(ANode, "vCalcAjusteBCISSQN");
    W.tpBM = Texto(ANode, "tpBM");
    W.vCalcBM = Decimal(ANode, "vCalcBM");
    W.BaseCalculo = Decimal(ANode, "vBC");
    W.Aliquota = Decimal(ANode, "pAliqAplic");
    W.ValorIss = Decimal(ANode, "vISSQN");
    W.vTotalRet = Decimal(ANode, "vTotalRet");
    W.ValorLiquidoNfse = Decimal(ANode, "vLiq");
    NFSe->OutrasInformacoes = TrocarQuebra(Texto(ANode, "xOutInf"));

    auto& V = NFSe->Servico.Valores;
    // Starting values for the service, taken before the DPS is read. The ISS goes into both
    // ValorIss and ValorIssRetido, and the total retained into RetencoesFederais, from which
    // CalcularValoresDerivados takes ValorIssRetido off.
    V.BaseCalculo = W.BaseCalculo;
    V.Aliquota = W.Aliquota;
    V.ValorIss = W.ValorIss;
    V.ValorIssRetido = W.ValorIss;
    V.RetencoesFederais = W.vTotalRet;
    V.ValorLiquidoNfse = W.ValorLiquidoNfse;
}

void TNFSeR_PadraoNacional::CalcularValoresDerivados(const TFxXmlNode* inf) {
    auto& V = NFSe->Servico.Valores;
    TValoresNfse& W = NFSe->infNFSe.valores;
    const Currency zero;
    if (W.vCalcDR == zero && V.vAjusteBCISSQN > zero) {
        W.vCalcDR = V.vAjusteBCISSQN;
        V.ValorDeducoes = V.vAjusteBCISSQN;
    }
    NFSe->Numero = NFSe->infNFSe.nNFSe;
    NFSe->CodigoVerificacao = NFSe->infNFSe.ID;
    if (V.BaseCalculo == zero)
        V.BaseCalculo = W.BaseCalculo;
    if (V.RetencoesFederais == zero) {
        V.RetencoesFederais = V.ValorInss + V.ValorIr + RetencoesPisCofinsCsll(V);
    }
    // With services 1000.00, federal retentions 61.50, other retentions 10.00 and a discount of
    // 20.00 the net is 908.50. RetencoesFederais enters as it stands before the subtraction
    // further down, so moving that line changes this result.
    if (V.ValorLiquidoNfse == zero)
        V.ValorLiquidoNfse = V.ValorServicos - V.RetencoesFederais - V.OutrasRetencoes -
                             V.ValorIssRetido - V.DescontoIncondicionado - V.DescontoCondicionado;
    if (V.ValorTotalNotaFiscal == zero)
        V.ValorTotalNotaFiscal =
            V.ValorServicos - V.DescontoCondicionado - V.DescontoIncondicionado;
    // For example, 111.50 less 50.00 of retained ISS ends as 61.50.
    V.RetencoesFederais = V.RetencoesFederais - V.ValorIssRetido;

    TinfNFSe& I = NFSe->infNFSe;
    LerXmlIBSCBSNFSe(Filho(inf, "IBSCBS"), I.IBSCBS);
    // Code, name and UF are taken together from the ISS incidence place, so that the three agree.
    if (I.IBSCBS.cLocalidadeIncid == 0) {
        I.IBSCBS.cLocalidadeIncid = I.cLocIncid;
        I.IBSCBS.xLocalidadeIncid = I.xLocIncid;
        I.IBSCBS.UFLocalidadeIncid = I.UFLocIncid;
    }
    // The loop does not stop at a match: when several addresses have the issuing city's name, the
    // last in this order gives the UF. The names must match exactly, letter case included.
    for (const TEndereco* e : {&NFSe->Emitente.Endereco, &NFSe->Prestador.Endereco,
                               &NFSe->Tomador.Endereco, &NFSe->Intermediario.Endereco})
        if (I.xLocEmi == e->xMunicipio)
            I.UFLocEmi = e->UF;
    // Falls back on the DPS's cLocEmi, which relies on LerXmlinfDPS having run.
    if (I.UFLocEmi.isEmpty()) {
        QString uf, nome;
        ObterNomeMunicipioUF(CodigoMunicipio(NFSe->cLocEmi), uf, nome);
        I.UFLocEmi = uf;
    }
}

}  // namespace nfse::library
