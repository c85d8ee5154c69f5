/*
 * Builds the infEvento element of an event, adding its children in a fixed order. Invalid content
 * does not stop the build: it is recorded as an alert in the writer, so the caller must look at
 * the alerts before using the node, which it then owns.
 */
#include "dfe/util/core/cabecalho_evento.h"

#include "dfe/util/core/dfe_util.h"
#include "platform/fxutil/cpf_cnpj.h"

namespace dfe::util {

using T = TFxTipoCampo;

std::unique_ptr<TFxXmlNode> GerarInfEvento(TFxXmlWriter& w, const TCabecalhoEvento& c) {
    // A shorter Id only raises the alert; it is still written as the attribute.
    if (c.Id.size() < 54)
        w.AdicionarAlerta(QStringLiteral("HP07"), QStringLiteral("ID"),
                          QStringLiteral("ID de Evento inválido"));
    std::unique_ptr<TFxXmlNode> inf = w.CreateElement(QStringLiteral("infEvento"));
    inf->SetAttribute(QStringLiteral("Id"), c.Id);
    // Passes ownership of the child to inf and skips a null node.
    const auto add = [&](std::unique_ptr<TFxXmlNode> n) {
        if (n)
            inf->AppendChild(std::move(n));
    };
    add(w.AddNode(T::tcInt, "HP08", "cOrgao", 1, 2, 1, c.cOrgao));
    add(w.AddNode(T::tcStr, "HP09", "tpAmb", 1, 1, 1, TipoAmbienteToStr(c.tpAmb),
                  QStringLiteral("Identificação do Ambiente")));
    // The length alone picks the tag: "11222333000181" has 14 characters and becomes CNPJ, while
    // any other length, even zero, goes to CPF and its validation.
    if (c.autor.size() == 14) {
        add(w.AddNode(T::tcStr, "HP10", "CNPJ", 14, 14, 1, c.autor, QStringLiteral("CNPJ(MF)")));
        if (!platform::fxutil::ValidarCNPJ(c.autor).isEmpty())
            w.AdicionarAlerta(QStringLiteral("HP10"), QStringLiteral("CNPJ"),
                              QStringLiteral("Conteúdo inválido"), QStringLiteral("CNPJ(MF)"));
    } else {
        add(w.AddNode(T::tcStr, "HP11", "CPF", 11, 11, 1, c.autor, QStringLiteral("CPF")));
        if (!platform::fxutil::ValidarCPF(c.autor).isEmpty())
            w.AdicionarAlerta(QStringLiteral("HP11"), QStringLiteral("CPF"),
                              QStringLiteral("Conteúdo inválido"), QStringLiteral("CPF"));
    }
    // Tag name and alert text come from the caller's header, while the length stays fixed at 44.
    add(w.AddNode(T::tcStr, "HP12", c.tagChave, 44, 44, 1, c.chave,
                  QStringLiteral("Chave do DFe")));
    if (!ValidarChaveAcesso(c.chave))
        w.AdicionarAlerta(QStringLiteral("HP12"), QString::fromLatin1(c.tagChave), c.alertaChave);
    add(w.AddNode(T::tcStr, "HP13", "dhEvento", 1, 50, 1, c.dhEvento));
    add(w.AddNode(T::tcInt, "HP14", "tpEvento", 6, 6, 1, c.tpEvento));
    add(w.AddNode(T::tcInt, "HP15", "nSeqEvento", 1, 2, 1, c.nSeqEvento));
    return inf;
}

}  // namespace dfe::util
