/*
 * Builds XML groups by asking the writer for one node per field and hanging each on its parent at
 * once, so the order of the statements is the order of the elements in the output. Values go
 * through the writer's AddNode with their size bounds, except in the protocol, which sets its
 * elements' content directly. Checks of the content itself, for the state and the municipality,
 * run after the node is appended and only add an alert to the writer. Nothing is kept here between
 * calls: the results are the returned nodes, the caller's tree, the alerts and the access key's
 * output arguments.
 */
#include "transport/shared/xml/core/escrita_transporte.h"

#include <utility>

#include "dfe/codes/core/conversao.h"
#include "dfe/util/core/dfe_util.h"
#include "dfe/webservice/core/dfe_comum.h"

namespace transport {

namespace {
// Takes ownership of `filho` and skips a null one, so a writer call that yields no node needs no
// test at the call site. `pai` is used unchecked as soon as there is a child, so it must not be
// null.
void Anexar(dfe::TFxXmlNode* pai, std::unique_ptr<dfe::TFxXmlNode> filho) {
    if (filho)
        pai->AppendChild(std::move(filho));
}
}  // namespace

std::unique_ptr<dfe::TFxXmlNode> GerarRespTecTransporte(
    dfe::TFxXmlWriter& escritor, std::unique_ptr<dfe::TFxXmlNode> no, const char* const (&ids)[6],
    const QString& cnpj, const QString& xContato, const QString& email, const QString& fone,
    int idCSRT, const QString& csrt, const QString& chave) {
    using T = dfe::TFxTipoCampo;
    // `no` keeps the ownership until the return; this plain pointer stays valid because the node
    // itself does not move. The caller must pass a group that exists.
    dfe::TFxXmlNode* n = no.get();
    Anexar(n, escritor.AddNodeCNPJ(QString::fromLatin1(ids[0]), cnpj, 1058, true));
    Anexar(n, escritor.AddNode(T::tcStr, ids[1], "xContato", 2, 60, 1, xContato,
                               QStringLiteral("Nome da pessoa a ser contatada")));
    Anexar(n, escritor.AddNode(T::tcStr, ids[2], "email", 6, 60, 1, email,
                               QStringLiteral("Endereço de E-mail")));
    Anexar(n,
           escritor.AddNode(T::tcStr, ids[3], "fone", 7, 12, 1, fone, QStringLiteral("Telefone")));
    // The two elements go in as a pair or not at all: an idCSRT of 1 with an empty csrt leaves
    // just the four contact fields.
    if (idCSRT != 0 && !csrt.isEmpty()) {
        Anexar(n, escritor.AddNode(T::tcInt, ids[4], "idCSRT", 3, 3, 1, idCSRT,
                                   QStringLiteral("Identificador do código de segurança do "
                                                  "responsável técnico")));
        // The hash is taken over the code and the access key together, so `chave` must be final
        // before this call; a key generated again later would no longer match it. Minimum and
        // maximum are both 28, so the size is fixed.
        Anexar(n, escritor.AddNode(T::tcStr, ids[5], "hashCSRT", 28, 28, 1,
                                   dfe::util::CalcularHashCSRT(csrt, chave),
                                   QStringLiteral("Hash do token do código de segurança do "
                                                  "responsável técnico")));
    }
    return no;
}

// Records the alert through the writer and touches no node, so the element it is about stays in
// the tree as it was appended.
void AlertaInvalido(dfe::TFxXmlWriter& escritor, const char* id, const char* tag,
                    const QString& descricao) {
    escritor.AdicionarAlerta(QString::fromLatin1(id), QString::fromLatin1(tag),
                             QStringLiteral("Conteúdo inválido"), descricao);
}

void AnexarUFConferida(dfe::TFxXmlWriter& escritor, dfe::TFxXmlNode* n, const char* id,
                       const char* idAlerta, const char* tag, const QString& uf,
                       const QString& descricao) {
    // Size and content are judged apart: "XX" has the two characters asked for here, and only
    // ValidarUF below can tell that it is no state. Its alert then goes under idAlerta, not under
    // the element's own id.
    Anexar(n, escritor.AddNode(dfe::TFxTipoCampo::tcStr, id, tag, 2, 2, 1, uf, descricao));
    if (!dfe::util::ValidarUF(uf))
        AlertaInvalido(escritor, idAlerta, tag, descricao);
}

// Eight elements use ten ids, because positions 5 and 9 belong to alerts and not to elements. A
// new id put in the middle of the array shifts every index after it, in this function and in each
// family's table.
void AnexarLogradouro(dfe::TFxXmlWriter& escritor, dfe::TFxXmlNode* n, const char* const (&ids)[10],
                      const QString& xLgr, const QString& nro, const QString& xCpl,
                      const QString& xBairro, int cMun, const QString& xMun, int CEP,
                      const QString& uf) {
    using T = dfe::TFxTipoCampo;
    // Shared by the element and its alert, so both name the field alike.
    const QString descMun = QStringLiteral("Código IBGE do município");
    Anexar(n, escritor.AddNode(T::tcStr, ids[0], "xLgr", 2, 60, 1, xLgr,
                               QStringLiteral("Logradouro")));
    Anexar(n, escritor.AddNode(T::tcStr, ids[1], "nro", 1, 60, 1, nro,
                               QStringLiteral("Número do Logradouro")));
    Anexar(n, escritor.AddNode(T::tcStr, ids[2], "xCpl", 1, 60, 0, xCpl,
                               QStringLiteral("Complemento")));
    Anexar(n, escritor.AddNode(T::tcStr, ids[3], "xBairro", 2, 60, 1, xBairro,
                               QStringLiteral("Bairro")));
    // The code is written even when the check that follows rejects it; the alert is added beside
    // the element, not in its place.
    Anexar(n, escritor.AddNode(T::tcInt, ids[4], "cMun", 7, 7, 1, cMun, descMun));
    if (!dfe::util::ValidarCodigoMunicipio(cMun))
        AlertaInvalido(escritor, ids[5], "cMun", descMun);
    Anexar(n, escritor.AddNode(T::tcStr, ids[6], "xMun", 2, 60, 1, xMun,
                               QStringLiteral("Nome do município")));
    // The postal code arrives as a number, so a leading zero is not in the value: 01234567 comes
    // as 1234567, and only the size arguments still tell the full width of 8.
    Anexar(n, escritor.AddNode(T::tcInt, ids[7], "CEP", 8, 8, 1, CEP, QStringLiteral("CEP")));
    AnexarUFConferida(escritor, n, ids[8], ids[9], "UF", uf, QStringLiteral("Sigla da UF"));
}

QString ChaveAcessoTransporte(int cUF, const QString& cnpjCpf, int serie, int modelo, int& codigo,
                              dfe::TFxTipoEmissao tpEmis, int numero,
                              platform::base::TDateTime dhEmi, int& digito) {
    // The emission type goes in as its layout code, turned from text to a number, and not as the
    // enum's ordinal. Only the date of dhEmi is used, so the time of day does not affect the key.
    const QString chave = dfe::util::GerarChaveAcesso(
        cUF, cnpjCpf, serie, -1, modelo, codigo, dfe::TipoEmissaoToStr(tpEmis).toInt(), numero,
        platform::base::TDateTimeToDateTime(dhEmi).date());
    // Both values are read from the finished key, so the fields written from them agree with it.
    // When `codigo` came in as 0 the caller now holds the drawn number, and passing it again
    // repeats the key instead of drawing another.
    digito = dfe::util::ExtrairDigitoChaveAcesso(chave);
    codigo = dfe::util::ExtrairCodigoChaveAcesso(chave);
    return chave;
}

std::unique_ptr<dfe::TFxXmlNode> GerarSuplementoTransporte(dfe::TFxXmlWriter& escritor,
                                                           const char* nome, const char* id,
                                                           const char* tag, const QString& qr,
                                                           const QString& descricao) {
    // Without a QR code the result is null, not an empty group, so the caller must test it before
    // appending.
    if (qr.isEmpty())
        return nullptr;
    std::unique_ptr<dfe::TFxXmlNode> no =
        escritor.Document().CreateElement(QString::fromLatin1(nome));
    // The markers take 9 + 3 = 12 characters of the size, so the bounds of 50 and 1000 admit a QR
    // text of 38 to 988 characters.
    Anexar(no.get(), escritor.AddNode(dfe::TFxTipoCampo::tcStr, id, tag, 50, 1000, 1,
                                      QStringLiteral("<![CDATA[") + qr + QStringLiteral("]]>"),
                                      descricao, false));
    return no;
}

std::unique_ptr<dfe::TFxXmlNode> GerarProtocoloTransporte(dfe::TFxXmlDocument& doc,
                                                          const char* nome, const QString& versao,
                                                          const char* tagChave,
                                                          const dfe::TProcDFe& p, int cUF,
                                                          bool statusAparado) {
    std::unique_ptr<dfe::TFxXmlNode> no = doc.CreateElementUtf8(nome);
    no->SetAttribute(QStringLiteral("versao"), versao);
    std::unique_ptr<dfe::TFxXmlNode> inf = doc.CreateElementUtf8("infProt");
    // An invalid receipt time leaves this empty, and dhRecbto is still written, without content.
    QString recebimento;
    if (p.dhRecbto.isValid())
        recebimento = dfe::util::DataHoraComOffset(p.dhRecbto, cUF);
    bool numero = false;
    // Parsing normalises a numeric status: " 0100 " becomes "100". A text that is no number, the
    // empty one included, leaves `numero` false and is kept as text below.
    const int cStat = p.cStat.trimmed().toInt(&numero);
    // The array's order is the order of the elements in infProt, and each entry gives an element
    // even when its value is empty.
    const std::pair<const char*, QString> filhos[] = {
        {"tpAmb", dfe::TipoAmbienteToStr(p.tpAmb)},
        {"verAplic", p.verAplic},
        {tagChave, p.chDFe},
        {"dhRecbto", recebimento},
        {"nProt", p.nProt},
        {"digVal", p.digVal},
        {"cStat", numero          ? QString::number(cStat)
                  : statusAparado ? p.cStat.trimmed()
                                  : p.cStat},
        {"xMotivo", p.xMotivo},
    };
    for (const auto& [tag, valor] : filhos) {
        std::unique_ptr<dfe::TFxXmlNode> f = doc.CreateElementUtf8(tag);
        f->SetContent(valor);
        inf->AppendChild(std::move(f));
    }
    no->AppendChild(std::move(inf));
    return no;
}

void AnexarUnidadeTransporte(dfe::TFxXmlWriter& escritor, dfe::TFxXmlNode* n,
                             TUnidadeTransporte unidade, const TIdsUnidade& ids,
                             const QString& tipo, const QString& id, const QStringList& lacres) {
    struct Campo {
        const char* tag;
        const char* descricao;
    };
    struct Forma {
        Campo tipo;
        Campo id;
        const char* tagLacre;
    };
    // The two forms differ in their names and descriptions alone, so the writing below is common
    // to both. The descriptions carry accents and are decoded as UTF-8 where they are used.
    static constexpr Forma kTransporte = {
        {"tpUnidTransp", "Tipo de Unidade de Transporte"},
        {"idUnidTransp", "Identificação da Unidade de Transporte"},
        "lacUnidTransp"};
    static constexpr Forma kCarga = {{"tpUnidCarga", "Tipo de Unidade de Carga"},
                                     {"idUnidCarga", "Identificação da Unidade de Carga"},
                                     "lacUnidCarga"};
    // Any value other than utTransporte is written as a cargo unit, so a new enumerator would need
    // a form of its own here.
    const Forma& f = unidade == TUnidadeTransporte::utTransporte ? kTransporte : kCarga;
    using T = dfe::TFxTipoCampo;
    Anexar(n, escritor.AddNode(T::tcStr, ids.tipo, f.tipo.tag, 1, 1, 1, tipo,
                               QString::fromUtf8(f.tipo.descricao)));
    Anexar(n, escritor.AddNode(T::tcStr, ids.id, f.id.tag, 1, 20, 1, id,
                               QString::fromUtf8(f.id.descricao)));
    // Two seals give two groups with one nLacre each, and an empty list writes no group. All the
    // seals share the same id.
    for (const QString& numero : lacres) {
        std::unique_ptr<dfe::TFxXmlNode> lacre =
            escritor.Document().CreateElement(QString::fromLatin1(f.tagLacre));
        Anexar(lacre.get(), escritor.AddNode(T::tcStr, ids.lacre, "nLacre", 1, 20, 1, numero,
                                             QStringLiteral("Número dos Lacres")));
        // The group is moved into the parent only after it is filled, since `lacre` is null from
        // here on. It is appended even if it received no nLacre.
        Anexar(n, std::move(lacre));
    }
}

}  // namespace transport
