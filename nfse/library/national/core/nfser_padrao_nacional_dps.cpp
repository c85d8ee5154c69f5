// The national reader's DPS header, its replacement group and its parties with their
// addresses and the provider's tax regime.

#include "dfe/xml/core/mensagens_xml.h"
#include "dfe/xml/core/xml_base.h"
#include "dfe/xml/core/xml_document.h"
#include "nfse/library/config/core/provedor_nfse.h"
#include "nfse/library/model/core/funcoes_nfse.h"
#include "nfse/library/model/core/nfse.h"
#include "nfse/library/national/core/nfser_padrao_nacional.h"

namespace nfse::library {

using dfe::TFxXmlNode;
using dfe::mensagens::Filho;

namespace {

void SeVazio(QString& campo, const QString& valor) {
    if (campo.isEmpty())
        campo = valor;
}

}  // namespace

// Serves both a DPS on its own, where ANode is the root, and the one inside infNFSe. Without
// infDPS nothing is changed.
void TNFSeR_PadraoNacional::LerXmlinfDPS(const TFxXmlNode* ANode) {
    const TFxXmlNode* inf = Filho(ANode, "infDPS");
    if (!inf)
        return;
    TNFSe& N = *NFSe;
    bool ok = false;
    N.InfID.ID = IdDoNo(inf);
    N.DataEmissaoRps = Data(inf, "dhEmi");
    N.verAplic = Texto(inf, "verAplic");
    N.IdentificacaoRps.Serie = Texto(inf, "serie");
    N.IdentificacaoRps.Numero = Texto(inf, "nDPS");
    N.Competencia = Data(inf, "dCompet");
    N.tpEmit = StrTotpEmit(ok, Texto(inf, "tpEmit"));
    N.cMotivoEmisTI = StrTocMotivoEmisTI(Texto(inf, "cMotivoEmisTI"));
    N.cLocEmi = Texto(inf, "cLocEmi");
    // An absent finNFSe sets the regular purpose, unlike indDest below, which keeps its value when
    // absent.
    const QString fin = Texto(inf, "finNFSe");
    N.IBSCBS.finNFSe = fin.isEmpty() ? TfinNFSe::fnfsRegular : StrTofinNFSe(fin);
    N.chNFSeRej = Texto(inf, "chNFSeRej");
    // The provider converts tpAmb, so without an owner Producao keeps its value.
    if (Owner())
        N.Producao = Owner()->StrToSimNao(ok, Texto(inf, "tpAmb"));
    LerXmlSubstituicao(Filho(inf, "subst"));
    LerXmlPrestador(Filho(inf, "prest"));
    // LerXmlParte overwrites what it is given and does not test ANode for null, so an absent group
    // must be stopped here. The same holds for the intermediary.
    if (const TFxXmlNode* toma = Filho(inf, "toma"))
        LerXmlParte(toma, N.Tomador.IdentificacaoTomador, N.Tomador.RazaoSocial, N.Tomador.Endereco,
                    N.Tomador.Contato);
    const QString indDest = Texto(inf, "indDest");
    if (!indDest.isEmpty())
        N.IBSCBS.indDest = StrToindDest(indDest);
    LerXmlDestinatario(Filho(inf, "dest"), N.IBSCBS.dest);
    if (const TFxXmlNode* interm = Filho(inf, "interm"))
        LerXmlParte(interm, N.Intermediario.Identificacao, N.Intermediario.RazaoSocial,
                    N.Intermediario.Endereco, N.Intermediario.Contato);
    LerXmlServico(Filho(inf, "serv"));
    LerXmlValores(Filho(inf, "valores"));
    LerXmlIBSCBSDPS(Filho(inf, "IBSCBS"), N.IBSCBS);
}

void TNFSeR_PadraoNacional::LerXmlSubstituicao(const TFxXmlNode* ANode) {
    if (!ANode)
        return;
    bool ok = false;
    TSubstituicao& S = NFSe->subst;
    S.chSubstda = Texto(ANode, "chSubstda");
    S.cMotivo = StrTocMotivo(ok, Texto(ANode, "cMotivo"));
    S.xMotivo = Texto(ANode, "xMotivo");
    // Takes 13 characters from index 23, the 24th to the 36th of the key. A key of 23 characters
    // or fewer gives an empty number.
    NFSe->NfseSubstituida = S.chSubstda.mid(23, 13);
    // Appended, so that the note's own information stays; the text therefore begins with a line
    // break.
    NFSe->OutrasInformacoes += QStringLiteral("\r\nChave da NFSe Substituida: ") + S.chSubstda;
}

// The NIF is read when there is no CNPJ or CPF, and cNaoNIF whenever Nif is empty. So a party with
// a CNPJ and no NIF still has cNaoNIF set, to tnnNenhum when the element is absent.
void TNFSeR_PadraoNacional::LerXmlParte(const TFxXmlNode* ANode, TIdentificacao& Id,
                                        QString& RazaoSocial, TEndereco& Endereco,
                                        TContato& Contato) {
    bool ok = false;
    Id.CpfCnpj = ObterCNPJCPF(ANode);
    if (Id.CpfCnpj.isEmpty())
        Id.Nif = Texto(ANode, "NIF");
    if (Id.Nif.isEmpty()) {
        const QString nao = Texto(ANode, "cNaoNIF");
        Id.cNaoNIF = nao.isEmpty() ? TNaoNIF::tnnNenhum : StrToNaoNIF(ok, nao);
    }
    Id.CAEPF = Texto(ANode, "CAEPF");
    Id.InscricaoMunicipal = Texto(ANode, "IM");
    RazaoSocial = Texto(ANode, "xNome");
    LerXmlEnderecoParte(Filho(ANode, "end"), Endereco, false);
    Contato.Telefone = Texto(ANode, "fone");
    Contato.Email = Texto(ANode, "email");
}

// Follows the chain of LerXmlParte, but on fields that the issuer of a note may have filled
// already. cNaoNIF, CAEPF and the regTrib fields are assigned outright;
// CopiarEmitenteParaPrestador does not set them.
void TNFSeR_PadraoNacional::LerXmlPrestador(const TFxXmlNode* ANode) {
    if (!ANode)
        return;
    bool ok = false;
    TDadosPrestador& P = NFSe->Prestador;
    TIdentificacao& Id = P.IdentificacaoPrestador;
    SeVazio(Id.CpfCnpj, ObterCNPJCPF(ANode));
    if (Id.CpfCnpj.isEmpty())
        SeVazio(Id.Nif, Texto(ANode, "NIF"));
    if (Id.Nif.isEmpty()) {
        const QString nao = Texto(ANode, "cNaoNIF");
        Id.cNaoNIF = nao.isEmpty() ? TNaoNIF::tnnNenhum : StrToNaoNIF(ok, nao);
    }
    Id.CAEPF = Texto(ANode, "CAEPF");
    SeVazio(Id.InscricaoMunicipal, Texto(ANode, "IM"));
    SeVazio(P.RazaoSocial, Texto(ANode, "xNome"));
    LerXmlEnderecoParte(Filho(ANode, "end"), P.Endereco, true);
    SeVazio(P.Contato.Telefone, Texto(ANode, "fone"));
    SeVazio(P.Contato.Email, Texto(ANode, "email"));
    if (const TFxXmlNode* reg = Filho(ANode, "regTrib")) {
        NFSe->OptanteSN = StrToOptanteSN(ok, Texto(reg, "opSimpNac"));
        NFSe->RegimeApuracaoSN = StrToRegimeApuracaoSN(ok, Texto(reg, "regApTribSN"));
        if (Owner())
            NFSe->RegimeEspecialTributacao =
                Owner()->StrToRegimeEspecialTributacao(ok, Texto(reg, "regEspTrib"));
    }
}

// Takes the place from endNac or endExt and the street fields from ANode itself. With SoVazios a
// filled field is kept.
void TNFSeR_PadraoNacional::LerXmlEnderecoParte(const TFxXmlNode* ANode, TEndereco& E,
                                                bool SoVazios) {
    if (!ANode)
        return;
    auto por = [SoVazios](QString& campo, const QString& valor) {
        if (!SoVazios || campo.isEmpty())
            campo = valor;
    };
    if (const TFxXmlNode* nac = Filho(ANode, "endNac")) {
        por(E.CodigoMunicipio, Texto(nac, "cMun"));
        por(E.CEP, Texto(nac, "CEP"));
        QString uf, nome;
        // Looks up the code that stayed in E, which with SoVazios may not be the one in this text,
        // so the name still belongs to the kept code. The name is written in both modes, the UF
        // just when empty.
        ObterNomeMunicipioUF(CodigoMunicipio(E.CodigoMunicipio), uf, nome);
        E.xMunicipio = nome;
        if (E.UF.isEmpty())
            E.UF = uf;
    }
    if (const TFxXmlNode* ext = Filho(ANode, "endExt")) {
        // Country code 0 counts as empty.
        if (!SoVazios || E.CodigoPais == 0)
            E.CodigoPais = SiglaISOToCodigoPais(Texto(ext, "cPais"));
        // A foreign address shares the national fields: postal code in CEP, city in xMunicipio,
        // province or region in UF.
        por(E.CEP, Texto(ext, "cEndPost"));
        por(E.xMunicipio, Texto(ext, "xCidade"));
        por(E.UF, Texto(ext, "xEstProvReg"));
    }
    por(E.Endereco, Texto(ANode, "xLgr"));
    por(E.Numero, Texto(ANode, "nro"));
    por(E.Complemento, Texto(ANode, "xCpl"));
    por(E.Bairro, Texto(ANode, "xBairro"));
}

}  // namespace nfse::library
