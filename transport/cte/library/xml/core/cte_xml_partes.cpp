// The parties of the CT-e writer (emit, rem, exped, receb, dest, toma) and the writers they
// share: the state registration, the address and the municipality normalisation.

#include "transport/cte/library/xml/core/cte_xml_writer.h"
#include "transport/shared/xml/core/escrita_transporte.h"

#include "dfe/base/core/validador_documento.h"
#include "dfe/util/core/dfe_util.h"

namespace transport::cte {

using T = TFxTipoCampo;

// Works on the caller's variables in place. A country other than 1058 overwrites code, name and
// state with 9999999, EXTERIOR and EX, whatever the options say. A cPais of 0 counts as foreign
// too, which is why Gerar_ParteSimples and Gerar_toma turn 0 into 1058 before an address gets
// here.
void TCTeXmlWriter::NormatizarMunicipio(int& cMun, QString& xMun, QString& uf, int cPais) const {
    if (cPais != 1058) {
        cMun = 9999999;
        xMun = QStringLiteral("EXTERIOR");
        uf = QStringLiteral("EX");
    }
    // Only the table lookups below depend on the option; the foreign values above have already
    // been set by then.
    if (!opcoes_.NormatizarMunicipios)
        return;
    // With code 0 and the name Campinas in SP, the code is looked up by name; with a code and no
    // name, the lookup goes the other way. A foreign address enters neither branch, since its code
    // is 9999999 and its name is filled.
    if (cMun == 0 && xMun != QLatin1String("EXTERIOR")) {
        cMun = dfe::util::ObterCodigoMunicipioPorNome(xMun, uf, opcoes_.PathArquivoMunicipios);
    } else if (xMun.isEmpty() && cMun != 9999999) {
        dfe::util::ObterUFMunicipioPorCodigoIBGE(cMun, uf, opcoes_.PathArquivoMunicipios, xMun);
    }
}

// The word ISENTO must survive as text, so it bypasses Digitos, which would leave nothing of it.
// The comparison ignores surrounding blanks but not case: "isento" takes the second branch and is
// reduced to its digits.
TCTeXmlWriter::TNo TCTeXmlWriter::Gerar_IE(const QString& ie, const QString& uf) {
    TNo no;
    if (ie.trimmed() == QLatin1String("ISENTO"))
        no = AddNode(T::tcStr, "#041", "IE", 0, 14, 1, ie, QStringLiteral("Inscrição Estadual"));
    else
        no = AddNode(T::tcStr, "#041", "IE", 0, 14, 0, Digitos(ie),
                     QStringLiteral("Inscrição Estadual"));
    // Checks the registration as stored, not the digits just written. The state is the one the
    // caller holds, not the EX of a foreign address, because Gerar_Logradouro normalises copies. A
    // failure is reported through Invalido and the node is still returned.
    if (opcoes_.ValidarInscricoes && !dfe::util::ValidarIE(ie, uf))
        Invalido("#041", "IE", QStringLiteral("Inscrição Estadual"));
    return no;
}

// Shared by the address kinds that have the fields read here. The kinds need no common base, and
// the country comes as a separate argument.
template <class E>
void TCTeXmlWriter::Gerar_Logradouro(TFxXmlNode* n, const E& a, int cPais) {
    // Normalisation changes its arguments, so it gets copies: the looked-up or foreign values
    // reach the XML while the document object keeps what the user filled in.
    int cMun = a.cMun;
    QString xMun = a.xMun, uf = a.UF;
    NormatizarMunicipio(cMun, xMun, uf, cPais);
    AnexarLogradouro(*this, n,
                     {"C05", "C06", "C07", "C08", "C09", "C09", "C10", "C12", "C11", "C11"}, a.xLgr,
                     dfe::util::FormatarNumeroEndereco(opcoes_.AjustarTagNro, a.nro), a.xCpl,
                     a.xBairro, cMun, xMun, a.CEP, uf);
}

// The issuer's address kind is written by the closing groups, the railway's by the modal ones.
template void TCTeXmlWriter::Gerar_Logradouro(TFxXmlNode* n, const TEnderEmit& endereco, int cPais);
// The template's body is in this source file, so an address kind used from another one needs its
// own instantiation here or the link fails. TEndereco needs none, as Gerar_Endereco below
// instantiates it.
template void TCTeXmlWriter::Gerar_Logradouro(TFxXmlNode* n, const TEnderFerro& endereco,
                                              int cPais);

// The country decides how Gerar_Logradouro normalises the municipality, so a zero cPais must have
// been replaced before this call. Country code and name are then written as stored.
TCTeXmlWriter::TNo TCTeXmlWriter::Gerar_Endereco(const QString& nome, TEndereco& a) {
    TNo no = ElementoSemPrefixo(nome);
    TFxXmlNode* n = no.get();
    Gerar_Logradouro(n, a, a.cPais);
    AnexarCampos(*this, n,
                 {{T::tcInt, "C13", "cPais", 4, 4, 0, a.cPais, "Código do País"},
                  {T::tcStr, "C15", "xPais", 2, 60, 0, a.xPais, "Nome do País"}});
    return no;
}

// Writes the opening that the parties have in common: document, state registration, name. A
// foreign party (cPais other than 1058) gets a CNPJ of fourteen zeros, and its own p.CNPJCPF is
// not written. The ids come from the caller because the same tags carry different ones in each
// group.
void TCTeXmlWriter::Gerar_Parte(TFxXmlNode* n, const Parte& p) {
    if (p.cPais == 1058)
        Anexar(n, AddNodeCNPJCPF(QString::fromLatin1(p.idCNPJ), QString::fromLatin1(p.idCPF),
                                 p.CNPJCPF, true, true));
    else
        Anexar(n, AddNode(T::tcStr, p.idCNPJ, "CNPJ", 14, 14, 1, QStringLiteral("00000000000000"),
                          QStringLiteral("CNPJ(MF)")));
    Anexar(n, Gerar_IE(p.IE, p.UF));
    Anexar(n, AddNode(T::tcStr, p.idNome, "xNome", 2, 60, 1, p.xNome,
                      QStringLiteral("Razão social ou Nome")));
}

namespace {

// The name of a sender, dispatcher, receiver or recipient in homologation.
QString NomeHomologacao(bool versao4) {
    // Version 4 spells the start CTE and the earlier layouts CT-E, so the two texts are not
    // interchangeable.
    return versao4 ? QStringLiteral("CTE EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL")
                   : QStringLiteral("CT-E EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL");
}

// True only when both are blank after trimming; one filled value is enough for the group to be
// written.
bool Vazia(const QString& a, const QString& b) {
    return a.trimmed().isEmpty() && b.trimmed().isEmpty();
}

}  // namespace

// Elements come out in the order of the appends, so a step moved here moves in the XML. The model
// decides which elements exist and which are mandatory.
TCTeXmlWriter::TNo TCTeXmlWriter::Gerar_emit() {
    const TEmit& e = cte_.Emit();
    const bool cte = ModeloDF == TModeloCTe::moCTe;
    const bool simp = ModeloDF == TModeloCTe::moCTeSimp;
    TNo no = ElementoSemPrefixo(QStringLiteral("emit"));
    TFxXmlNode* n = no.get();

    // The CT-e and simplified CT-e layouts take a CPF issuer (IE "ISENTO"), whose registration
    // has no digits and is left out; the CT-e OS and GTV-e take a CNPJ and its IE only.
    const bool aceitaCPF = cte || simp;
    // Punctuation is dropped before counting, so a formatted CPF still measures 11. Letters are
    // counted as well: a CNPJ of 11 digits and 3 letters measures 14 and is not taken for a CPF.
    const bool cpf = aceitaCPF && dfe::SomenteAlfanumericos(e.CNPJ.trimmed()).size() == 11;
    if (cpf)
        Anexar(n,
               AddNodeCNPJCPF(QStringLiteral("#098"), QStringLiteral("#098"), e.CNPJ, true, true));
    else
        Anexar(n, AddNodeCNPJ(QStringLiteral("#098"), e.CNPJ, 1058, true));
    const QString ie = Digitos(e.IE);
    Anexar(n, AddNode(T::tcStr, "#099", "IE", 2, 14, aceitaCPF ? 0 : 1, ie,
                      QStringLiteral("Inscrição Estadual")));
    // The registration is optional for these two models so that a CPF issuer can go without it.
    // This alert brings the missing value back to notice when the issuer has a CNPJ.
    if (aceitaCPF && !cpf && ie.isEmpty())
        AdicionarAlerta(QStringLiteral("#099"), QStringLiteral("IE"),
                        QStringLiteral("Nenhum valor informado"),
                        QStringLiteral("Inscrição Estadual"));
    if (opcoes_.ValidarInscricoes && !dfe::util::ValidarIE(e.IE, e.enderEmit().UF))
        Invalido("#099", "IE", QStringLiteral("Inscrição Estadual"));
    if (!Versao2() && cte)
        Anexar(n, AddNode(T::tcStr, "#100", "IEST", 2, 14, 0, Digitos(e.IEST),
                          QStringLiteral("Inscrição Estadual do Substituto tributário")));
    AnexarCampos(*this, n,
                 {{T::tcStr, "#101", "xNome", 2, 60, 1, e.xNome, "Razão social ou Nome"},
                  {T::tcStr, "#102", "xFant", 2, 60, 0, e.xFant, "Nome fantasia"}});
    Anexar(n, Gerar_enderEmit());
    if (ModeloDF != TModeloCTe::moGTVe)
        Anexar(n, AddNode(T::tcStr, "#103", "CRT", 1, 1, Versao4() ? 1 : 0, CRTCTeToStr(e.CRT),
                          QStringLiteral("Código do Regime Tributário")));
    Anexar(n, AddNode(T::tcStr, "#104", "ISUFEmit", 8, 9, 0, e.ISUFEmit,
                      QStringLiteral("Inscrição do emitente da Suframa")));
    // Same condition as for CRT, but ISUFEmit is written between the two for every model, so
    // merging the tests would change the element order.
    if (ModeloDF != TModeloCTe::moGTVe)
        Anexar(n, AddNode(T::tcStr, "#104", "tpRegimeIBSCBS", 1, 1, 0,
                          dfe::tpRegimeIBSCBSToStr(e.tpRegimeIBSCBS),
                          QStringLiteral("Tipo de Regime de Apuração do IBS e da CBS")));
    return no;
}

TCTeXmlWriter::TNo TCTeXmlWriter::Gerar_enderEmit() {
    return Gerar_EnderecoEmit(QStringLiteral("enderEmit"), cte_.Emit().enderEmit(), "C15");
}

// Works for the participant types through their equal field names. A null xFant or isuf means the
// group has no such element; a pointer to an empty string means it has one, but optional.
template <class Participante>
TCTeXmlWriter::TNo TCTeXmlWriter::Gerar_Participante(const char* nome, const char* nomeEndereco,
                                                     Participante& p, TEndereco& endereco,
                                                     const QString* xFant, const QString* isuf) {
    // Tested on the real name, before the homologation text replaces it, so an unfilled party does
    // not turn into a group in the test environment.
    if (Vazia(p.CNPJCPF, p.xNome))
        return nullptr;
    return Gerar_ParteSimples(QString::fromLatin1(nome), QString::fromLatin1(nomeEndereco),
                              p.CNPJCPF, p.IE, p.xNome, p.fone, p.email, endereco, xFant, isuf);
}

TCTeXmlWriter::TNo TCTeXmlWriter::Gerar_rem() {
    TRem& r = cte_.rem();
    return Gerar_Participante("rem", "enderReme", r, r.enderReme(), &r.xFant);
}

TCTeXmlWriter::TNo TCTeXmlWriter::Gerar_exped() {
    return Gerar_Participante("exped", "enderExped", cte_.exped(), cte_.exped().enderExped());
}

TCTeXmlWriter::TNo TCTeXmlWriter::Gerar_receb() {
    return Gerar_Participante("receb", "enderReceb", cte_.receb(), cte_.receb().enderReceb());
}

// The null fills the trade name's place, so that the SUFRAMA registration lands in the last
// parameter.
TCTeXmlWriter::TNo TCTeXmlWriter::Gerar_dest() {
    TDest& d = cte_.dest();
    return Gerar_Participante("dest", "enderDest", d, d.enderDest(), nullptr, &d.ISUF);
}

TCTeXmlWriter::TNo TCTeXmlWriter::Gerar_ParteSimples(const QString& nome,
                                                     const QString& nomeEndereco,
                                                     const QString& cnpjCpf, const QString& ie,
                                                     const QString& xNome, const QString& fone,
                                                     const QString& email, TEndereco& e,
                                                     const QString* xFant, const QString* isuf) {
    // The endereco is a reference into the document, so the default stays there after writing. It
    // must come before Gerar_Parte, which would otherwise treat 0 as foreign and write a zero
    // CNPJ.
    if (e.cPais == 0)
        e.cPais = 1058;
    const bool homologacao = cte_.ide().tpAmb == dfe::TFxTipoAmbiente::taHomologacao;
    TNo no = ElementoSemPrefixo(nome);
    TFxXmlNode* n = no.get();
    Gerar_Parte(n, {"#039", "#040", "#042", cnpjCpf, ie, e.UF, e.cPais,
                    homologacao ? NomeHomologacao(Versao4()) : xNome});
    if (xFant)
        Anexar(n, AddNode(T::tcStr, "#117", "xFant", 2, 60, 0, *xFant,
                          QStringLiteral("Nome fantasia")));
    Gerar_Contato(n, {"#044", "#056"}, fone, isuf, nomeEndereco, e, email);
    return no;
}

// Fixes the order phone, SUFRAMA registration, address, e-mail. The registration sits between
// phone and address, so it is passed down here instead of being appended by the caller.
void TCTeXmlWriter::Gerar_Contato(TFxXmlNode* n, const IdsContato& ids, const QString& fone,
                                  const QString* isuf, const QString& nomeEndereco,
                                  TEndereco& endereco, const QString& email) {
    Anexar(n, AddNode(T::tcStr, ids.fone, "fone", 7, 12, 0, Digitos(fone),
                      QStringLiteral("Telefone")));
    if (isuf)
        Gerar_ISUF(n, *isuf);
    Anexar(n, Gerar_Endereco(nomeEndereco, endereco));
    Anexar(n, AddNode(T::tcStr, ids.email, "email", 1, 60, 0, email,
                      QStringLiteral("Endereço de E-mail")));
}

// The element is optional, so a blank registration is not validated; a filled one is checked only
// when ValidarInscricoes is on.
void TCTeXmlWriter::Gerar_ISUF(TFxXmlNode* n, const QString& isuf) {
    const QString d = QStringLiteral("Inscrição na SUFRAMA");
    Anexar(n, AddNode(T::tcStr, "#184", "ISUF", 8, 9, 0, isuf, d));
    if (opcoes_.ValidarInscricoes && !isuf.trimmed().isEmpty() && !dfe::util::ValidarISUF(isuf))
        Invalido("#184", "ISUF", d);
}

TCTeXmlWriter::TNo TCTeXmlWriter::Gerar_toma() {
    TToma& t = cte_.toma();
    if (Vazia(t.IE, t.xNome))
        return nullptr;
    TEndereco& e = t.enderToma();
    if (e.cPais == 0)
        e.cPais = 1058;
    const bool simp = ModeloDF == TModeloCTe::moCTeSimp;
    const TIde& ide = cte_.ide();
    // Depends on the document type in ide, not on ModeloDF: for other types, such as a CT-e OS,
    // the taker keeps its real name in homologation.
    const bool homologacao =
        (ide.tpCTe == TTipoCTe::tcCTeSimp || ide.tpCTe == TTipoCTe::tcSubstCTeSimpl) &&
        ide.tpAmb == dfe::TFxTipoAmbiente::taHomologacao;
    TNo no = ElementoSemPrefixo(QStringLiteral("toma"));
    TFxXmlNode* n = no.get();
    // In the simplified layout the taker's role and its registration indicator come before the
    // identification.
    if (simp) {
        AnexarCampos(
            *this, n,
            {{T::tcStr, "#036", "toma", 1, 1, 1, TomadorToStr(t.Toma), "Tomador do Serviço"},
             {T::tcStr, "#037", "indIEToma", 1, 1, 1, dfe::indIEDestToStr(t.indIEToma),
              "Indicador de I.E. do tomador"}});
    }
    Gerar_Parte(n, {"#064", "#065", "#068", t.CNPJCPF, t.IE, e.UF, e.cPais,
                    homologacao ? NomeHomologacao(true) : t.xNome});
    // The simplified CT-e's taker has no fantasy name but a SUFRAMA registration.
    if (simp)
        Gerar_ISUF(n, t.ISUF);
    else
        Anexar(n, AddNode(T::tcStr, "#069", "xFant", 2, 60, 0, t.xFant,
                          QStringLiteral("Nome fantasia")));
    // Passes no registration, because in the simplified layout it was already written above, ahead
    // of the phone.
    Gerar_Contato(n, {"#070", "#082"}, t.fone, nullptr, QStringLiteral("enderToma"), e, t.email);
    return no;
}

}  // namespace transport::cte
