#pragma once

// The fixture of a family's event request-writer tests: its batch in the version given with
// alerts in the format given, the state's time zone kept, new events of the batch with the
// family's key and author, and the request the batch writes.

#include <gtest/gtest.h>

#include <QString>

#include "dfe/codes/core/conversao.h"
#include "platform/base/date_time.h"
#include "transport/testing/cte_exemplo.h"
#include "transport/testing/lote_evento_teste.h"

namespace transport::teste {

template <class Lote, class Evento>
class EscritaEventoTeste : public ::testing::Test {
protected:
    // chave and autor: the family's members for the document key and the author's document.
    EscritaEventoTeste(const char* versao, const char* formatoAlerta, QString Evento::*chave,
                       QString Evento::*autor, const char* documentoAutor,
                       platform::base::TDateTime momento)
        : chave_(chave), autor_(autor), documentoAutor_(documentoAutor), momento_(momento) {
        lote_.Versao = QString::fromLatin1(versao);
        lote_.Opcoes().FormatoAlerta = QString::fromLatin1(formatoAlerta);
    }

    // A new event of that type on the given document key, at the fixture's moment.
    Evento& NovoNaChave(dfe::TFxTipoEvento tipo, const QString& chave) {
        Evento& ev = NovoEvento(lote_, tipo, momento_);
        ev.*chave_ = chave;
        ev.*autor_ = QString::fromLatin1(documentoAutor_);
        return ev;
    }
    QString Gerar() { return GerarLote(lote_); }
    // The request of the batch emptied and given one event of that type on the key, its detail
    // filled by preencher.
    template <class Preencher>
    QString GerarUnico(dfe::TFxTipoEvento tipo, const QString& chave, const Preencher& preencher) {
        lote_.Evento.Clear();
        preencher(NovoNaChave(tipo, chave).detEvento);
        return Gerar();
    }

    Lote lote_;
    FusoHorarioPCN fuso_;

private:
    QString Evento::*chave_;
    QString Evento::*autor_;
    const char* documentoAutor_;
    platform::base::TDateTime momento_;
};

}  // namespace transport::teste
