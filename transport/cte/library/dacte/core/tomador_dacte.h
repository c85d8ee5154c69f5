#pragma once

#include "transport/cte/library/model/core/cte.h"

// The taker toma03 names, for the blocks and texts of the DACTE that show it.

namespace transport::cte {

// Gives `f` the party toma03 names with its address (the sender, dispatcher, receiver or
// recipient) and returns what it gives back; `outro` for any other taker.
template <class F, class R>
R TomadorToma03DACTe(const TCTe& c, F f, R outro) {
    switch (c.ide().toma03().Toma) {
        case TTomador::tmRemetente:
            return f(c.rem(), c.rem().enderReme());
        case TTomador::tmExpedidor:
            return f(c.exped(), c.exped().enderExped());
        case TTomador::tmRecebedor:
            return f(c.receb(), c.receb().enderReceb());
        case TTomador::tmDestinatario:
            return f(c.dest(), c.dest().enderDest());
        default:
            return outro;
    }
}

}  // namespace transport::cte
